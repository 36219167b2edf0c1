// The KeywordTable: the 42 FORTRAN 77 statement keywords.
#include "converter.h"
