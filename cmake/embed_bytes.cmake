# Writes a file's bytes as a C++ array, for data the program carries but reads only on demand.
# The array goes into a .lrodata section, which the x86-64 linker lays out in a read-only segment
# of its own after all the others: none of the pages the start reads shares a mapping with it, so
# the kernel's mapping of whole page-cache folios around them does not make it resident. (A
# linker without that rule places it among the other read-only data, as before.)
# Usage: cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=kName -P embed_bytes.cmake
#   defines miv::qt::NAME (the bytes) and miv::qt::NAMESize (their count).
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
# Sixteen bytes a line.
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
string(REGEX REPLACE "((0x..,){16})" "\\1\n    " hex "${hex}")
file(WRITE "${OUTPUT}.tmp"
     "// Written by cmake/embed_bytes.cmake from ${INPUT}. Do not edit.\n"
     "#include <cstddef>\n\nnamespace miv::qt {\n\n"
     "extern const unsigned char ${NAME}[];\nextern const std::size_t ${NAME}Size;\n"
     "alignas(16) __attribute__((section(\".lrodata.${NAME}\")))\n"
     "const unsigned char ${NAME}[] = {\n    ${hex}0};\n"
     "const std::size_t ${NAME}Size = ${size};\n\n}  // namespace miv::qt\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
