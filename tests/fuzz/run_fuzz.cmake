# Runs one fuzz target over its seed corpus, then for SECONDS of new inputs, keeping what
# it finds in SCRATCH (emptied first, so that every run of the suite starts alike).
# Fails when the target reports a crash, a hang, a broken check or a sanitizer finding.
file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/new ${SCRATCH}/artifacts)
execute_process(
    COMMAND ${FUZZER} -seed=1 -max_total_time=${SECONDS} -timeout=60 -rss_limit_mb=6144
            -print_final_stats=1 -artifact_prefix=${SCRATCH}/artifacts/
            ${SCRATCH}/new ${CORPUS}
    RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "${FUZZER} failed (${result}); the input is in ${SCRATCH}/artifacts")
endif()
