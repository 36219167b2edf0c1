C     PREPROCESSOR CONDITIONALS AROUND WHOLE PARTS OF UNITS: AN END IN
C     EACH BRANCH, A SPECIFICATION PART READ IN EACH BRANCH, HEADERS IN
C     BRANCHES, AND AN INCLUDE FILE THAT DECLARES WHAT A BOUND NAMES.
      SUBROUTINE ENDS2(A, N, F)
      INTEGER N
      PARAMETER (M = 4)
#ifdef BIG
      REAL A(N*N)
      A(1) = 0.
      CALL F(A)
      END
#else
      REAL A(N, M)
      A(1, 1) = 1.
      CALL F(A)
      END
#endif

      SUBROUTINE PARTS2(B, K)
      INTEGER K
#ifdef BIG
      REAL B(K*K)
      B(1) = 0.
#else
      PARAMETER (L = 2)
      REAL B(K, L)
      B(1, 1) = 1.
#endif
      END

#ifdef BIG
      SUBROUTINE HEADS2(C, L)
      REAL C(L, 2)
#else
      SUBROUTINE HEADS2(C, L, Q)
      REAL C(L), Q
#endif
      INTEGER L
      L = 0
      END

      SUBROUTINE WEIGH(W, K)
#ifdef BIG
#  ifdef FAST
      INTEGER IFAST
#  endif
#define NW 3
#endif
#include "physical_constants.inc"
      INTEGER K
      REAL W(K, ISYS + 1)
      W(1, 1) = 0.
      END
