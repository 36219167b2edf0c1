C     CHOLESKY FACTOR OF A SYMMETRIC POSITIVE DEFINITE MATRIX.
C     ON RETURN THE LOWER TRIANGLE OF A HOLDS L WITH A = L*L**T.
      SUBROUTINE CHOLDC(A,N,NP,P,IFAIL)
      INTEGER N,NP,IFAIL
      REAL*8 A(NP,NP),P(N)
      INTEGER I,J,K
      REAL*8 SUM
      IFAIL=0
      DO 13 I=1,N
        DO 12 J=I,N
          SUM=A(I,J)
          DO 11 K=I-1,1,-1
            SUM=SUM-A(I,K)*A(J,K)
11        CONTINUE
          IF(I.EQ.J)THEN
            IF(SUM.LE.0.D0)THEN
              IFAIL=I
              RETURN
            ELSEIF(SUM.LT.1.D-300)THEN
              IFAIL=-I
              P(I)=SQRT(SUM)
            ELSE
              P(I)=SQRT(SUM)
            ENDIF
          ELSE
            A(J,I)=SUM/P(I)
          ENDIF
12      CONTINUE
13    CONTINUE
      DO 14 I=1,N
        A(I,I)=P(I)
14    CONTINUE
      RETURN
      END
