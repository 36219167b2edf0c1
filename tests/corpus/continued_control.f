C     CONTROL STATEMENTS SPREAD OVER CONTINUATION LINES: A BLOCK IF
C     WHOSE THEN STANDS ON THE NEXT LINE, A CONTINUED ELSE IF, A DO
C     WHOSE LIMITS ARE CONTINUED, AND A SAVED COMMON BLOCK.
      SUBROUTINE LIMITS(A,B,C,D,N,K)
      REAL A,B,C,D
      INTEGER N,K,I,J
      INTEGER NCALL
      COMMON /CALLS/ NCALL
      SAVE /CALLS/
      NCALL=NCALL+1
      K=0
      IF (A.GT.B .AND.
     &    C.GT.D) THEN
         K=1
      ELSE IF (A.LT.B .OR.
C           A COMMENT INSIDE THE CONDITION
     &         C.LT.D)
     &THEN
         K=2
      ELSE
     &IF (A.EQ.B) THEN
         K=3
      END
     &IF
      DO 20 I = 1,
     &          N
         DO
     &   10 J = 1, I
            K = K + 1
   10    CONTINUE
   20 CONTINUE
      GO  TO  30
   30 CONTINUE
      END
