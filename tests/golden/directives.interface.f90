      INTERFACE
#define TWICE(x) \
        ((x) + (x))
      SUBROUTINE BRANCH (A, N) 
      INTEGER N, I 
#ifdef BIG
      REAL A (N * N) 
#else
      REAL A (N) 
#endif
#ifdef BIG
      END SUBROUTINE BRANCH                         
#else
      END SUBROUTINE BRANCH                         
#endif
      END INTERFACE
