# Writes OUT, a C++ source that holds the bytes of IN as NAME and NAME##Size in namespace NS.
file(READ ${IN} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE ${OUT}.tmp "// Made by the build from ${IN}.\n#include <cstddef>\nnamespace ${NS} {\n"
     "extern const unsigned char ${NAME}[];\nextern const size_t ${NAME}Size;\n"
     "const unsigned char ${NAME}[] = {${bytes}};\nconst size_t ${NAME}Size = ${size};\n}\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
file(REMOVE ${OUT}.tmp)
