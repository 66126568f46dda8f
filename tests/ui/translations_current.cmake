# Runs lupdate over copies of the catalogue sources and fails when it changes any of them: a text
# of the code is missing from a catalogue, or a catalogue keeps a text the code no longer has.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(copies)
foreach(language chs jpn en)
    configure_file(${SOURCE_DIR}/translations/vexa3_${language}.ts
                   ${WORK_DIR}/vexa3_${language}.ts COPYONLY)
    list(APPEND copies ${WORK_DIR}/vexa3_${language}.ts)
endforeach()
execute_process(
    COMMAND ${LUPDATE} -no-obsolete -locations none ${SOURCE_DIR}/src/ui ${SOURCE_DIR}/src/script
            ${SOURCE_DIR}/src/report ${SOURCE_DIR}/src/cli
            -ts ${copies}
    RESULT_VARIABLE result OUTPUT_QUIET)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lupdate failed: ${result}")
endif()
foreach(language chs jpn en)
    execute_process(
        COMMAND ${CMAKE_COMMAND} -E compare_files ${SOURCE_DIR}/translations/vexa3_${language}.ts
                ${WORK_DIR}/vexa3_${language}.ts
        RESULT_VARIABLE differs)
    if(differs)
        message(FATAL_ERROR "translations/vexa3_${language}.ts is out of date with the code: "
                            "build the update_translations target and translate what is new")
    endif()
endforeach()
