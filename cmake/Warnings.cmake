# Compiler flags for our own targets: -Wall -Wextra everywhere, optionally as errors,
# and the optional sanitizer build. Qt's headers come in as system headers through the
# imported targets, so their warnings never count against us.
function(varnel_target_defaults target)
    target_compile_options(${target} PRIVATE -Wall -Wextra)
    if(VARNEL_WERROR)
        target_compile_options(${target} PRIVATE -Werror)
    endif()
    target_compile_definitions(${target} PRIVATE
        QT_NO_CAST_FROM_BYTEARRAY QT_NO_URL_CAST_FROM_STRING QT_DEPRECATED_WARNINGS)
endfunction()

if(VARNEL_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                        -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
