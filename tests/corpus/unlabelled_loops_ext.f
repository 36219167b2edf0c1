C     UNLABELLED DO, DO WHILE AND END DO, NESTED WITH LABELLED LOOPS
      SUBROUTINE NESTS(A, N, M, TOTAL)
      INTEGER N, M, I, J, K, COUNTER
      REAL A(N, M), TOTAL
      TOTAL = 0.
      DO I = 1, N
         DO J = 1, M
            IF (A(I, J) .GT. 0.) THEN
               TOTAL = TOTAL + A(I, J)
            ELSE
               DO 10 K = 1, 2
                  TOTAL = TOTAL - 1.
   10          CONTINUE
            END IF
         END DO
      END DO
      K = 0
      DO WHILE (K .LT. N)
         K = K + 1
         DO 20 WHILE (TOTAL .GT. 100.)
            TOTAL = TOTAL / 2.
   20    CONTINUE
      ENDDO
      DO 30, I = 1, N
         DO
            K = K - 1
            IF (K .LE. 0) EXIT
         END DO
   30 CONTINUE
      DO COUNTER = 1, 3
         TOTAL = TOTAL + COUNTER
      END DO
      END
