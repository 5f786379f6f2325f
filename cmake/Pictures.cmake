# Pictures and fonts compiled into the resources, made from real libraries at build time:
# the country flags of the npm package flag-icons and the interface icons of the npm
# package @tabler/icons (both pinned in scripts/npm-assets.txt and fetched by
# scripts/fetch-npm-assets.sh), converted to PNG by rsvg-convert; our own brand pictures
# (resources/icons/n/brand); the static Inter fonts of Debian's fonts-inter.
# Nothing generated goes into the source tree: the PNGs, the resource collection file and
# its compiled form live under ${CMAKE_BINARY_DIR}/generated/pictures.
#
# Sets VARNEL_PICTURE_RESOURCES (object files to link into the library).

set(VARNEL_NPM_ASSET_DIR "${CMAKE_SOURCE_DIR}/.cache/npm-assets" CACHE PATH
    "Folder of the pinned npm tarballs of the picture sets (filled by scripts/fetch-npm-assets.sh)")
set(VARNEL_INTER_FONT_DIR "/usr/share/fonts/opentype/inter" CACHE PATH
    "Folder of the static Inter fonts (Debian package fonts-inter)")

find_program(VARNEL_RSVG_CONVERT rsvg-convert)
if(NOT VARNEL_RSVG_CONVERT)
    message(FATAL_ERROR "rsvg-convert is missing: run scripts/setup.sh (package librsvg2-bin)")
endif()
find_program(VARNEL_PYTHON3 NAMES python3 PATHS /usr/bin NO_DEFAULT_PATH)
find_program(VARNEL_PYTHON3 python3)
foreach(font Regular Medium SemiBold Bold)
    if(NOT EXISTS "${VARNEL_INTER_FONT_DIR}/Inter-${font}.otf")
        message(FATAL_ERROR "${VARNEL_INTER_FONT_DIR}/Inter-${font}.otf is missing: "
                            "run scripts/setup.sh (package fonts-inter)")
    endif()
endforeach()

# The pinned tarballs: fetched when missing or not matching their checksum, then unpacked
# once per version into the build tree.
set(npm_root ${CMAKE_BINARY_DIR}/npm-assets)
set(npm_pins ${CMAKE_SOURCE_DIR}/scripts/npm-assets.txt)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${npm_pins})
file(STRINGS ${npm_pins} pin_lines REGEX "^[^#]")
foreach(pin ${pin_lines})
    string(REGEX MATCHALL "[^ \t]+" fields "${pin}")
    list(GET fields 0 name)
    list(GET fields 1 version)
    list(GET fields 2 sha512)
    string(REGEX REPLACE "^@" "" tarball "${name}")
    string(REPLACE "/" "-" tarball "${tarball}")
    set(unpacked ${npm_root}/${tarball})
    set(tarball ${VARNEL_NPM_ASSET_DIR}/${tarball}-${version}.tgz)

    set(actual "")
    if(EXISTS ${tarball})
        file(SHA512 ${tarball} actual)
    endif()
    if(NOT actual STREQUAL sha512)
        message(STATUS "Fetching ${name}@${version} into ${VARNEL_NPM_ASSET_DIR}")
        execute_process(COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/fetch-npm-assets.sh
                                ${VARNEL_NPM_ASSET_DIR}
                        RESULT_VARIABLE fetch_result)
        if(EXISTS ${tarball})
            file(SHA512 ${tarball} actual)
        endif()
        if(NOT fetch_result EQUAL 0 OR NOT actual STREQUAL sha512)
            message(FATAL_ERROR "Cannot fetch ${name}@${version} with its pinned checksum "
                                "(scripts/fetch-npm-assets.sh; npm and the npm registry needed)")
        endif()
    endif()

    set(stamp ${unpacked}/.unpacked)
    set(stamp_text "")
    if(EXISTS ${stamp})
        file(READ ${stamp} stamp_text)
    endif()
    if(NOT stamp_text STREQUAL sha512)
        file(REMOVE_RECURSE ${unpacked} ${npm_root}/package)
        file(ARCHIVE_EXTRACT INPUT ${tarball} DESTINATION ${npm_root})
        file(RENAME ${npm_root}/package ${unpacked})
        file(WRITE ${stamp} "${sha512}")
    endif()
    list(APPEND VARNEL_PICTURE_INPUTS ${stamp})
endforeach()

# What the render step makes, and the resource collection file listing it.
set(pictures_dir ${CMAKE_BINARY_DIR}/generated/pictures)
set(pictures_qrc ${pictures_dir}/pictures.qrc)
set(render_args
    --source-root ${CMAKE_SOURCE_DIR} --npm-root ${npm_root} --fonts-dir ${VARNEL_INTER_FONT_DIR}
    --out ${pictures_dir} --app-name "${VARNEL_APP_NAME}")
set(icons ${CMAKE_SOURCE_DIR}/resources/icons)
file(GLOB flag_inputs CONFIGURE_DEPENDS ${icons}/flags/*.svg)
list(APPEND flag_inputs ${icons}/flags/flags.txt ${icons}/flags/LICENSE.flag-icons)
set(icon_inputs ${icons}/n/icons.txt ${icons}/n/LICENSE.tabler-icons)
file(GLOB brand_inputs CONFIGURE_DEPENDS ${icons}/n/brand/*.svg)
list(APPEND brand_inputs ${icons}/vpn.svg ${icons}/app/app.svg)
set(font_inputs ${CMAKE_SOURCE_DIR}/resources/fonts/LICENSE.inter)
foreach(font Regular Medium SemiBold Bold)
    list(APPEND font_inputs ${VARNEL_INTER_FONT_DIR}/Inter-${font}.otf)
endforeach()
# The lists decide which files exist: a change to them configures again.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${icons}/flags/flags.txt ${icons}/n/icons.txt)
set(render_script ${CMAKE_SOURCE_DIR}/cmake/render-pictures.py)
foreach(group flag icon brand font)
    execute_process(COMMAND ${VARNEL_PYTHON3} ${render_script} ${render_args} --list --group ${group}s
                            --qrc ${pictures_qrc}
                    OUTPUT_VARIABLE outputs OUTPUT_STRIP_TRAILING_WHITESPACE
                    RESULT_VARIABLE list_result)
    if(NOT list_result EQUAL 0)
        message(FATAL_ERROR "Cannot list the pictures (cmake/render-pictures.py)")
    endif()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND ${VARNEL_PYTHON3} ${render_script} ${render_args} --render --group ${group}s
        DEPENDS ${render_script} ${${group}_inputs} ${VARNEL_PICTURE_INPUTS}
        COMMENT "Making the resource pictures and fonts: ${group}s"
        VERBATIM)
endforeach()

# Compiled straight into an object file: the pictures and fonts are several megabytes.
qt5_add_big_resources(VARNEL_PICTURE_RESOURCES ${pictures_qrc})
