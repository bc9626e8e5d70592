# Checks that the build keeps the core's layers apart: each source below is compiled with
# exactly the flags of a real file of its folder (from compile_commands.json), and must
# build when it includes what lies below that folder and fail, for want of the header,
# when it includes what lies above.
#   cmake -DBUILD_DIR=... -DSOURCE_DIR=... -P check_layering.cmake
file(READ ${BUILD_DIR}/compile_commands.json commands)
string(JSON count LENGTH "${commands}")

# The compile command of the first file of folder, as a list.
function(command_of folder out)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
        string(JSON file GET "${commands}" ${i} file)
        if(file MATCHES "/src/${folder}/[^/]+\\.cpp$")
            string(JSON command GET "${commands}" ${i} command)
            separate_arguments(command UNIX_COMMAND "${command}")
            string(JSON directory GET "${commands}" ${i} directory)
            set(${out} "${command}" PARENT_SCOPE)
            set(${out}_dir "${directory}" PARENT_SCOPE)
            set(${out}_file "${file}" PARENT_SCOPE)
            return()
        endif()
    endforeach()
    message(FATAL_ERROR "no compile command for a file of src/${folder}")
endfunction()

set(failures "")
# folder | header | whether it may be included
foreach(case
        "core/app|app/Nls.h|yes" "core/app|data/FieldMap.h|no"
        "core/data|app/Nls.h|yes" "core/data|link/SerialLink.h|no"
        "core/link|data/FieldMap.h|yes" "core/link|radio/AppContext.h|no"
        "core/radio|link/SerialLink.h|yes" "core/radio|procedures/ProcedureRegistry.h|no"
        "core/procedures|radio/AppContext.h|yes" "core/procedures|ui/MainWindow.h|no"
        "core/procedures|QWidget|no" "core/procedures|sim/SimRadio.h|no"
        "core/instruments|app/Nls.h|yes" "core/instruments|link/SerialLink.h|no"
        "core/instruments|radio/AppContext.h|no"
        "core/instruments|procedures/ProcedureRegistry.h|no" "core/instruments|QWidget|no"
        "core/link|instruments/Bench.h|no" "core/procedures|instruments/Bench.h|yes"
        "sim|link/SerialLink.h|yes" "sim|instruments/BenchProfile.h|yes"
        "sim|radio/AppContext.h|no")
    string(REPLACE "|" ";" parts "${case}")
    list(GET parts 0 folder)
    list(GET parts 1 header)
    list(GET parts 2 allowed)
    command_of(${folder} command)
    if(header MATCHES "\\.h$")
        set(line "#include \"${header}\"")
    else()
        set(line "#include <${header}>")
    endif()
    set(probe ${BUILD_DIR}/layering-probe.cpp)
    file(WRITE ${probe} "${line}\n")
    # The real file's compile, made a syntax check of the probe.
    set(args "")
    set(skip FALSE)
    foreach(arg IN LISTS command)
        if(skip)
            set(skip FALSE)
        elseif(arg STREQUAL "-o")
            set(skip TRUE)
        elseif(arg STREQUAL "-c" OR arg STREQUAL "${command_file}" OR arg MATCHES "^-M")
        else()
            list(APPEND args "${arg}")
        endif()
    endforeach()
    execute_process(COMMAND ${args} -fsyntax-only ${probe}
                    WORKING_DIRECTORY ${command_dir}
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    file(REMOVE ${probe})
    if(allowed STREQUAL "yes" AND NOT rc EQUAL 0)
        string(APPEND failures "src/${folder} cannot include ${header}:\n${err}\n")
    elseif(allowed STREQUAL "no" AND rc EQUAL 0)
        string(APPEND failures "src/${folder} can include ${header}, which lies above it\n")
    elseif(allowed STREQUAL "no" AND NOT err MATCHES "file not found|No such file")
        string(APPEND failures "src/${folder} including ${header} fails for another reason:\n${err}\n")
    endif()
endforeach()

# Below the windows and the command-line tool nothing shows a message or asks a question:
# the layers tell Notices and stop at Questions.  Only the program's context, which hands
# the notices to the program's message layer, names that layer.
file(GLOB_RECURSE core_sources ${SOURCE_DIR}/src/core/data/* ${SOURCE_DIR}/src/core/link/*
     ${SOURCE_DIR}/src/core/instruments/*
     ${SOURCE_DIR}/src/core/radio/* ${SOURCE_DIR}/src/core/procedures/*)
foreach(source IN LISTS core_sources)
    if(source MATCHES "/radio/AppContext\\.(h|cpp)$")
        continue()
    endif()
    file(STRINGS ${source} lines REGEX "Messages|MessageSink|NLSMsgBox|QMessageBox|\\.messages[^A-Za-z_]")
    foreach(line IN LISTS lines)
        if(NOT line MATCHES "^ *//")
            string(APPEND failures "${source} shows or asks: ${line}\n")
        endif()
    endforeach()
endforeach()

if(failures)
    message(FATAL_ERROR "${failures}")
endif()
