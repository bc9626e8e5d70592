# Read by cpack (CPACK_PROJECT_CONFIG_FILE): puts the libraries that the files in
# KOV_SHLIBDEPS_FILES link, as dpkg-shlibdeps names their packages, in front of the
# package's other dependencies.
if(NOT CPACK_GENERATOR STREQUAL "DEB")
    return()
endif()
set(work ${CPACK_PACKAGE_DIRECTORY}/_CPack_Packages/shlibdeps)
file(REMOVE_RECURSE ${work})
# dpkg-shlibdeps wants a source package's control file, even an empty one.
file(WRITE ${work}/debian/control "")
execute_process(COMMAND dpkg-shlibdeps -O ${KOV_SHLIBDEPS_FILES}
                WORKING_DIRECTORY ${work}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(REMOVE_RECURSE ${work})
if(NOT rc EQUAL 0 OR NOT out MATCHES "shlibs:Depends=([^\n]+)")
    message(FATAL_ERROR "dpkg-shlibdeps failed: ${err}")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}, ${CPACK_DEBIAN_PACKAGE_DEPENDS}")
