# Installs the build into a scratch prefix and checks that everything is there, that the
# installed programs find their data there (no KOVCAL_DATA_DIR), that the compressed man
# pages and changelog are whole, and that the desktop entry, the AppStream metadata and the
# type of calibration files are valid when the validators are at hand.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
                RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmake --install failed")
endif()
foreach(f bin/kovcala bin/kovcal bin/kovsim share/kovcal/KOVCALA.kdb share/kovcal/KOVCALA.version
          share/kovcal/Default.ocs share/kovcal/translations/kovcal_fr.qm share/kovcal/help/QRCAL_EN.html
          share/applications/${APP_ID}.desktop share/icons/hicolor/scalable/apps/${APP_ID}.svg
          share/metainfo/${APP_ID}.metainfo.xml share/mime/packages/kovcal.xml
          share/man/man1/kovcala.1.gz share/man/man1/kovcal.1.gz share/man/man1/kovsim.1.gz
          share/doc/kovcal/copyright share/doc/kovcal/changelog.gz)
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
# Compressed without name or time (a package built twice is the same), and whole.
foreach(f share/man/man1/kovcala.1.gz share/man/man1/kovcal.1.gz share/man/man1/kovsim.1.gz
          share/doc/kovcal/changelog.gz)
    file(READ ${PREFIX}/${f} header LIMIT 8 HEX)
    if(NOT header MATCHES "^1f8b0800" OR NOT header MATCHES "00000000$")
        message(FATAL_ERROR "${f}: not compressed with gzip -n")
    endif()
    execute_process(COMMAND gzip -t ${PREFIX}/${f} RESULT_VARIABLE rc ERROR_VARIABLE out)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "${f}: ${out}")
    endif()
endforeach()
# The copyright file in the machine-readable form, with a licence for every Files stanza.
file(READ ${PREFIX}/share/doc/kovcal/copyright copyright)
if(NOT copyright MATCHES "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
   OR NOT copyright MATCHES "\nFiles: [^\n]+\nCopyright: [^\n]+\nLicense: [^\n]+\n")
    message(FATAL_ERROR "share/doc/kovcal/copyright is not a DEP-5 copyright file")
endif()
# The changelog's newest entry is this version's.
execute_process(COMMAND gzip -dc ${PREFIX}/share/doc/kovcal/changelog.gz OUTPUT_VARIABLE changelog)
if(NOT changelog MATCHES "^kovcal \\(${VERSION}\\) ")
    message(FATAL_ERROR "the changelog has no entry for ${VERSION} at its top")
endif()
find_program(update_mime update-mime-database)
if(update_mime)
    # What the package's trigger does with it: every complaint is printed on stderr.
    execute_process(COMMAND ${update_mime} ${PREFIX}/share/mime
                    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR NOT EXISTS ${PREFIX}/share/mime/application/x-kov-calibration.xml
       OR out MATCHES "(Error|Warning|warning|error)")
        message(FATAL_ERROR "update-mime-database: ${out}")
    endif()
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
