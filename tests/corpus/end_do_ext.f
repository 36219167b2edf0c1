C     LOOPS CLOSED BY END DO, WITH AND WITHOUT A LABEL, AND DO WHILE
C     LOOPS: EXTENSIONS THAT MOST FORTRAN 77 COMPILERS ACCEPTED.
      SUBROUTINE COLLATZ(N0,MAXLEN,ISTEPS)
      INTEGER N0,MAXLEN,ISTEPS(*),I,N,K
      MAXLEN=0
      DO I=1,N0
         N=I
         K=0
         DO WHILE(N.NE.1)
            IF(MOD(N,2).EQ.0) THEN
               N=N/2
            ELSE
               N=3*N+1
            END IF
            K=K+1
         END DO
         ISTEPS(I)=K
         MAXLEN=MAX(MAXLEN,K)
      END DO
      DO 10 I=1,N0
         IF(ISTEPS(I).EQ.MAXLEN) GO TO 20
   10 END DO
   20 K=0
      DO 30, WHILE (K.LT.3)
         K=K+1
   30 CONTINUE
      DO 40 WHILE (K.GT.0)
         K=K-1
   40 END DO
      END
