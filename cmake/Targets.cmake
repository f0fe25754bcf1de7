# One folder is one target, so a new file needs no entry in any list.
function(miruteo_sources out folder)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${folder}/*.cpp" "${folder}/*.h")
    set(${out} ${found} PARENT_SCOPE)
endfunction()
