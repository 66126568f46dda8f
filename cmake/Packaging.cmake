# Installed layout and the Debian package. On Linux: programs in bin/, mapper scripts and
# catalogues in share/vexa3/, the documents in share/doc/vexa3/, and, since Debian 12 has no
# Squirrel 3.1, a private copy of its two libraries in lib/vexa3/ that the programs find
# through a RUNPATH relative to themselves. On Windows everything stays beside vexa3.exe.

include(GNUInstallDirs)

if(TARGET vexa-dumper-sim)
    install(TARGETS vexa-dumper-sim RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

if(NOT VEXA_BUILD_UI)
    return()
endif()

file(GLOB VEXA_INSTALL_MAPPERS CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/mapper/*.nut)
install(FILES ${VEXA_INSTALL_MAPPERS} DESTINATION ${VEXA_INSTALL_DATADIR}/mapper)

if(UNIX AND NOT APPLE)
    # The About tab links README.md and LICENSE from here.
    install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
    if(EXISTS ${PROJECT_SOURCE_DIR}/LICENSE)
        install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})
    endif()
    install(FILES ${PROJECT_SOURCE_DIR}/sim/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
            RENAME README.simulator.md)
    # The script authors' guide: every native function and the boards the scripts cover.
    install(FILES ${PROJECT_SOURCE_DIR}/mapper/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR}
            RENAME script-authors-guide.md)
    file(GLOB VEXA_INSTALL_GUIDES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/doc/*.md)
    if(VEXA_INSTALL_GUIDES)
        install(FILES ${VEXA_INSTALL_GUIDES} DESTINATION ${CMAKE_INSTALL_DOCDIR})
    endif()
endif()

if(WIN32)
    # The zip (scripts/package-windows.sh): the documents and every licence beside the programs.
    install(FILES ${PROJECT_SOURCE_DIR}/README.md ${PROJECT_SOURCE_DIR}/LICENSE
            DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/mapper/README.md DESTINATION ${CMAKE_INSTALL_BINDIR}
            RENAME script-authors-guide.md)
    if(VEXA_WIN_PREFIX)
        # Qt's own texts (file dialogs, context menus) in Japanese and Chinese.
        file(GLOB VEXA_QT_CATALOGUES ${VEXA_WIN_PREFIX}/translations/*.qm)
        install(FILES ${VEXA_QT_CATALOGUES} DESTINATION ${CMAKE_INSTALL_BINDIR}/translations)
        # Qt and Squirrel are linked into the programs: their licences travel with them.
        install(DIRECTORY ${VEXA_WIN_PREFIX}/share/doc/ DESTINATION ${CMAKE_INSTALL_BINDIR}/licenses)
    endif()
endif()

option(VEXA_PRIVATE_SQUIRREL
       "Install a private copy of the Squirrel 3.1 libraries in lib/vexa3 (for systems without it, such as Debian 12)"
       ${UNIX})
add_feature_info(PrivateSquirrel VEXA_PRIVATE_SQUIRREL "Squirrel 3.1 installed in lib/vexa3")
if(VEXA_PRIVATE_SQUIRREL AND UNIX AND NOT APPLE)
    set(VEXA_PRIVATE_LIBDIR lib/vexa3)
    foreach(library ${SQUIRREL_LINK_LIBRARIES})
        get_filename_component(real ${library} REALPATH)
        # Installed under its soname, the name the programs ask the loader for.
        execute_process(COMMAND ${CMAKE_OBJDUMP} -p ${real} OUTPUT_VARIABLE headers
                        RESULT_VARIABLE failed)
        string(REGEX MATCH "SONAME +([^\n ]+)" found "${headers}")
        if(failed OR NOT found)
            message(FATAL_ERROR "No soname in ${real}: cannot carry a private copy of Squirrel")
        endif()
        install(FILES ${real} DESTINATION ${VEXA_PRIVATE_LIBDIR} RENAME ${CMAKE_MATCH_1}
                PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
        if(EXISTS /usr/share/doc/libsquirrel3-0/copyright)
            set(VEXA_SQUIRREL_COPYRIGHT /usr/share/doc/libsquirrel3-0/copyright)
        endif()
    endforeach()
    foreach(program vexa3 vexa3-cli)
        if(TARGET ${program})
            set_target_properties(${program} PROPERTIES INSTALL_RPATH "$ORIGIN/../${VEXA_PRIVATE_LIBDIR}")
        endif()
    endforeach()
    if(VEXA_SQUIRREL_COPYRIGHT)
        install(FILES ${VEXA_SQUIRREL_COPYRIGHT} DESTINATION ${CMAKE_INSTALL_DOCDIR}
                RENAME copyright.squirrel)
    endif()
endif()

# cpack -G DEB (scripts/package.sh): vexa3_<version>_amd64.deb for Debian 12.
set(CPACK_PACKAGE_NAME vexa3)
set(CPACK_PACKAGE_VENDOR "vexa3")
set(CPACK_PACKAGE_CONTACT "vexa3 maintainers <maintainers@vexa3.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Famicom/NES cartridge dumper: window, command line and simulator")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Backs up Famicom/NES cartridges into .nes files, copies battery saves, flashes rewritable\n"
    "cartridges and identifies cartridges from a built-in database, through a USB dumper.\n"
    "Includes vexa3-cli and the simulated dumper vexa-dumper-sim.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
# dpkg-shlibdeps on the staged root would take the build machine's Squirrel package for the
# private copy; the dependencies come from the built programs instead, minus that package.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS OFF)
set(VEXA_PACKAGE_PROGRAMS)
foreach(program vexa3 vexa3-cli vexa-dumper-sim)
    if(TARGET ${program})
        list(APPEND VEXA_PACKAGE_PROGRAMS $<TARGET_FILE:${program}>)
    endif()
endforeach()
set(VEXA_CARRIED_PACKAGE libsquirrel3-0)
# fusermount3 ends a simulator's mount.
set(VEXA_EXTRA_DEPENDS fuse3)
configure_file(${CMAKE_CURRENT_LIST_DIR}/PackageDepends.cmake.in
               ${CMAKE_BINARY_DIR}/PackageDepends.cmake.gen @ONLY)
file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/PackageDepends.cmake
     INPUT ${CMAKE_BINARY_DIR}/PackageDepends.cmake.gen)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_BINARY_DIR}/PackageDepends.cmake)
include(CPack)
