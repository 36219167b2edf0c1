C     THOMAS ALGORITHM FOR A TRIDIAGONAL SYSTEM
C        A(I)*X(I-1) + B(I)*X(I) + C(I)*X(I+1) = R(I)
C     GAM IS WORK SPACE OF LENGTH N.
      SUBROUTINE TRIDAG(A,B,C,R,U,N,GAM,IERR)
      INTEGER N,IERR,J
      REAL A(N),B(N),C(N),R(N),U(N),GAM(N),BET
      IERR=0
      IF(B(1).EQ.0.) THEN
        IERR=1
        RETURN
      ENDIF
      BET=B(1)
      U(1)=R(1)/BET
      DO 11 J=2,N
        GAM(J)=C(J-1)/BET
        BET=B(J)-A(J)*GAM(J)
        IF(BET.EQ.0.) THEN
          IERR=J
          RETURN
        ENDIF
        U(J)=(R(J)-A(J)*U(J-1))/BET
11    CONTINUE
      DO 12 J=N-1,1,-1
        U(J)=U(J)-GAM(J+1)*U(J+1)
12    CONTINUE
      RETURN
      END
