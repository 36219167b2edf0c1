/* Two preprocessor constants, the second continued onto the next line by a backslash. */
#define QP_VERSION 3
#define QP_MAXSTEP \
        1000
