C     PREPROCESSOR DIRECTIVES AROUND DECLARATIONS, DO AND IF HEADERS,
C     INSIDE A CONTINUED CALL, AND A CONTINUED DEFINE.
#define DOUBLE_WORK
#define SCALED(x) \
   ((x) * 2.0)
      SUBROUTINE DIRS(A, N, M, TOTAL)
      INTEGER N, M, I, J
#ifdef DOUBLE_WORK
      REAL A(N, M)
#else
      REAL A(N)
#endif
      REAL TOTAL
      TOTAL = 0.
#ifdef DOUBLE_WORK
      DO 20 J = 1, M
#else
      DO 20 J = 1, 1
#endif
C     THE INNER LOOP
#if defined(NOT_DEFINED)
      DO 10 I = 1, N - 1
#elif defined(DOUBLE_WORK)
      DO 10 I = 1, N
#else
      DO 10 I = 2, N
#endif
#ifndef DOUBLE_WORK
         IF (A(I) .GT. 0.) THEN
#else
         IF (A(I, J) .GT. 0.) THEN
#endif
            TOTAL = TOTAL + 1.
         END IF
   10 CONTINUE
   20 CONTINUE
      CALL REPORT(TOTAL,
#ifdef DOUBLE_WORK
     &            N * M,
#else
     &            N,
#endif
     &            'DONE')
      TOTAL = SCALED(TOTAL)
      END

      SUBROUTINE REPORT(X, K, WORD)
      REAL X
      INTEGER K
      CHARACTER*(*) WORD
#if 0
      PRINT *, 'NEVER'
#endif
      PRINT *, X, K, WORD
      END
