# Installs the build into a scratch prefix and checks that the installed programs find their
# data there (no KOVCAL_DATA_DIR), and that the desktop entry and AppStream metadata are
# valid when the validators are at hand.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(f bin/kovcala bin/kovcal bin/kovsim lib/kovcal/libkovcal-charts.so share/kovcal/KOVCALA.kdb share/kovcal/KOVCALA.version
          share/kovcal/Default.ocs share/kovcal/translations/kovcal_fr.qm share/kovcal/help/QRCAL_EN.html
          share/applications/${APP_ID}.desktop share/icons/hicolor/scalable/apps/${APP_ID}.svg
          share/metainfo/${APP_ID}.metainfo.xml)
    if(NOT EXISTS ${PREFIX}/${f})
        message(FATAL_ERROR "not installed: ${f}")
    endif()
endforeach()
execute_process(
    COMMAND ${CMAKE_COMMAND} -E env --unset=KOVCAL_DATA_DIR XDG_DATA_HOME=${PREFIX}/home/data
            XDG_CONFIG_HOME=${PREFIX}/home/config
            ${PREFIX}/bin/kovcal dump ${PREFIX}/share/kovcal/Default.ocs
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc EQUAL 0 OR NOT out MATCHES "TCXOFine=")
    message(FATAL_ERROR "the installed kovcal does not find its data: ${err}")
endif()
find_program(desktop_validate desktop-file-validate)
if(desktop_validate)
    execute_process(COMMAND ${desktop_validate} ${PREFIX}/share/applications/${APP_ID}.desktop
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "desktop-file-validate: ${out}")
    endif()
endif()
find_program(appstreamcli appstreamcli)
if(appstreamcli)
    execute_process(COMMAND ${appstreamcli} validate --no-net ${PREFIX}/share/metainfo/${APP_ID}.metainfo.xml
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "appstreamcli validate: ${out}")
    endif()
endif()
file(REMOVE_RECURSE ${PREFIX})
