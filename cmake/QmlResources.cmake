# The QML of both looks, compiled into the resources under "qrc:/qml/": every .qml, .js
# and qmldir file below src/qml, found again whenever the build is configured or a file
# is added (CONFIGURE_DEPENDS), so a new file needs no edit here.
#
# Sets VARNEL_QML_RESOURCES (the generated resource collection file).

set(qml_root ${CMAKE_SOURCE_DIR}/src/qml)
file(GLOB_RECURSE qml_files CONFIGURE_DEPENDS RELATIVE ${qml_root}
     ${qml_root}/*.qml ${qml_root}/*.js ${qml_root}/qmldir)
list(SORT qml_files)

set(qml_qrc_text "<!DOCTYPE RCC><RCC version=\"1.0\">\n<qresource prefix=\"/qml\">\n")
foreach(file ${qml_files})
    string(APPEND qml_qrc_text "    <file alias=\"${file}\">${qml_root}/${file}</file>\n")
endforeach()
string(APPEND qml_qrc_text "</qresource>\n</RCC>\n")

set(VARNEL_QML_QRC ${CMAKE_BINARY_DIR}/generated/qml/qml.qrc)
# Written only when it changes, so an unchanged list does not rebuild the resources.
file(CONFIGURE OUTPUT ${VARNEL_QML_QRC} CONTENT "${qml_qrc_text}")
set(VARNEL_QML_RESOURCES ${VARNEL_QML_QRC})
