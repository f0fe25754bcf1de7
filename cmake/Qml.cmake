# QML sees one module, Miruteo: every file of ui/, and the C++ types of the layers. The layers themselves do not link
# Qt Qml, and each is registered as a small module of its own, so that a changed header recompiles little.
set(QML_DIR "${PROJECT_BINARY_DIR}/qml")

function(miruteo_qml_resource target file alias)
    set_source_files_properties("${file}" PROPERTIES QT_RESOURCE_ALIAS "${alias}")
    set_property(TARGET ${target} APPEND PROPERTY QML_RESOURCES "${file}")
endfunction()

# Registers the QML_ELEMENT types of the given layers, lowest first.
function(miruteo_qml_types target)
    file(GLOB foreign "${Qt6_DIR}/../../metatypes/qt6core_*.json" "${Qt6_DIR}/../../metatypes/qt6gui_*.json"
         "${Qt6_DIR}/../../metatypes/qt6qml_*.json" "${Qt6_DIR}/../../metatypes/qt6quick_*.json"
         "${Qt6_DIR}/../../metatypes/qt6quick3d_*.json")
    set(depends "depends QtQuick\ndepends QtQuick3D\n")
    foreach(layer IN LISTS ARGN)
        get_target_property(metatypes ${layer} INTERFACE_QT_META_TYPES_BUILD_FILE)
        set(module "${QML_DIR}/Miruteo/${layer}")
        set(registration "${CMAKE_CURRENT_BINARY_DIR}/${layer}_types.cpp")
        list(JOIN foreign "," foreign_option)
        add_custom_command(
            OUTPUT "${registration}" "${module}/types.qmltypes"
            COMMAND Qt6::qmltyperegistrar --import-name=Miruteo.${layer} --major-version=1 --minor-version=0
                    "--foreign-types=${foreign_option}" "--generate-qmltypes=${module}/types.qmltypes"
                    -o "${registration}" "${metatypes}"
            DEPENDS "${metatypes}"
            VERBATIM)
        file(CONFIGURE OUTPUT "${module}/qmldir" CONTENT "module Miruteo.${layer}\ntypeinfo types.qmltypes\n${depends}")
        miruteo_qml_resource(${target} "${module}/qmldir" "Miruteo/${layer}/qmldir")

        # The generated code includes headers by their bare names.
        file(GLOB_RECURSE folders "${PROJECT_SOURCE_DIR}/src/${layer}/*.h")
        list(TRANSFORM folders REPLACE "/[^/]*$" "")
        list(REMOVE_DUPLICATES folders)
        set_source_files_properties("${registration}" PROPERTIES INCLUDE_DIRECTORIES "${folders}")
        target_sources(${target} PRIVATE "${registration}")

        list(APPEND foreign "${metatypes}")
        string(APPEND depends "depends Miruteo.${layer} 1.0\n")
        set_property(TARGET ${target} APPEND_STRING PROPERTY QML_IMPORTS "import Miruteo.${layer} 1.0\n")
    endforeach()
endfunction()

# Compiles the given QML files of the resource `name` when the game is built, as Qt's own QML modules are, so that
# the engine takes them from the program instead of compiling them at a first start. qmlcachegen writes each file's
# compiled unit, in byte code only: the very unit that the engine would otherwise compile and keep in its disk cache.
# The loader that it also writes hands the engine those units by their paths in the resource. The sources stay in the
# resource, where the engine finds the files of the module.
function(miruteo_qml_compiled target name)
    set(folder "${CMAKE_CURRENT_BINARY_DIR}/.rcc/qmlcache")
    foreach(file IN LISTS ARGN)
        cmake_path(GET file STEM type)
        set(unit "${folder}/${target}_${type}_qml.cpp")
        add_custom_command(
            OUTPUT "${unit}"
            COMMAND Qt6::qmlcachegen --only-bytecode --resource-path "/qml/Miruteo/${type}.qml" -o "${unit}" "${file}"
            DEPENDS Qt6::qmlcachegen "${file}"
            VERBATIM)
        list(APPEND units "${unit}")
    endforeach()
    # qmlcachegen writes a loader only to a file whose name ends so.
    set(loader "${folder}/${target}_qmlcache_loader.cpp")
    set(qrc "${CMAKE_CURRENT_BINARY_DIR}/.rcc/${name}.qrc")
    list(TRANSFORM ARGN REPLACE ".*/([^/]*)$" "/qml/Miruteo/\\1" OUTPUT_VARIABLE paths)
    add_custom_command(
        OUTPUT "${loader}"
        COMMAND Qt6::qmlcachegen --resource-name "qmlcache_${target}" --resource "${qrc}" -o "${loader}" ${paths}
        DEPENDS Qt6::qmlcachegen "${qrc}"
        VERBATIM)
    set_source_files_properties(${units} "${loader}" PROPERTIES SKIP_AUTOGEN ON)
    target_sources(${target} PRIVATE ${units} "${loader}")
endfunction()

# Builds the QML files of a folder into the target, and adds the target `qmllint`, which checks them.
function(miruteo_qml_files target folder)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${folder}/*.qml")
    get_target_property(entries ${target} QML_IMPORTS)
    foreach(file IN LISTS files)
        cmake_path(GET file STEM type)
        file(STRINGS "${file}" singleton REGEX "^pragma Singleton")
        if(singleton)
            string(APPEND entries "singleton ")
        endif()
        string(APPEND entries "${type} 1.0 ${type}.qml\n")
        miruteo_qml_resource(${target} "${file}" "Miruteo/${type}.qml")
        list(APPEND copies "${QML_DIR}/Miruteo/${type}.qml")
    endforeach()
    file(CONFIGURE OUTPUT "${QML_DIR}/Miruteo/qmldir" CONTENT "module Miruteo\n${entries}")
    miruteo_qml_resource(${target} "${QML_DIR}/Miruteo/qmldir" "Miruteo/qmldir")

    get_target_property(resources ${target} QML_RESOURCES)
    qt_add_resources(${target} qml PREFIX /qml FILES ${resources})
    miruteo_qml_compiled(${target} qml ${files})

    add_custom_target(qmllint
        COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${files} "${QML_DIR}/Miruteo"
        COMMAND Qt6::qmllint -I "${QML_DIR}" ${copies}
        VERBATIM)
    add_dependencies(qmllint ${target})
endfunction()
