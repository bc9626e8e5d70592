# Fails when a translation file has an unfinished entry or a text filed under a context
# other than "KOV" (the one context the program looks texts up in).
foreach(ts ${TS_FILES})
    file(READ ${ts} content)
    string(FIND "${content}" "type=\"unfinished\"" unfinished)
    if(NOT unfinished EQUAL -1)
        message(FATAL_ERROR "${ts} has unfinished translations")
    endif()
    string(REGEX MATCHALL "<name>[^<]*</name>" contexts "${content}")
    list(REMOVE_DUPLICATES contexts)
    if(NOT contexts STREQUAL "<name>KOV</name>")
        message(FATAL_ERROR "${ts} has texts outside the KOV context: ${contexts}")
    endif()
endforeach()
