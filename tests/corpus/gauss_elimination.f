C=======================================================================
C     GAUSS ELIMINATION WITH PARTIAL PIVOTING
C
C     SOLVES A*X = B FOR ONE RIGHT-HAND SIDE.  A IS OVERWRITTEN BY ITS
C     TRIANGULAR FACTOR, B BY THE SOLUTION.  INFO = K WHEN THE K-TH
C     PIVOT IS ZERO.
C=======================================================================
      SUBROUTINE GAUSEL(A,LDA,N,B,INFO)
      INTEGER LDA,N,INFO
      DOUBLE PRECISION A(LDA,*),B(*)
      INTEGER I,J,K,IP
      DOUBLE PRECISION PIVOT,T,FACTOR
C
      INFO=0
      DO 40 K=1,N-1
C        FIND THE PIVOT ROW
         IP=K
         PIVOT=ABS(A(K,K))
         DO 10 I=K+1,N
            IF(ABS(A(I,K)).GT.PIVOT) THEN
               PIVOT=ABS(A(I,K))
               IP=I
            END IF
   10    CONTINUE
         IF(PIVOT.EQ.0.0D0) THEN
            INFO=K
            RETURN
         END IF
C        INTERCHANGE ROWS K AND IP
         IF(IP.NE.K) THEN
            DO 20 J=K,N
               T=A(K,J)
               A(K,J)=A(IP,J)
               A(IP,J)=T
   20       CONTINUE
            T=B(K)
            B(K)=B(IP)
            B(IP)=T
         END IF
C        ELIMINATE BELOW THE DIAGONAL
         DO 30 I=K+1,N
            FACTOR=A(I,K)/A(K,K)
            A(I,K)=FACTOR
            DO 25 J=K+1,N
               A(I,J)=A(I,J)-FACTOR*A(K,J)
   25       CONTINUE
            B(I)=B(I)-FACTOR*B(K)
   30    CONTINUE
   40 CONTINUE
      IF(A(N,N).EQ.0.0D0) THEN
         INFO=N
         RETURN
      END IF
C     BACK SUBSTITUTION
      DO 60 I=N,1,-1
         T=B(I)
         DO 50 J=I+1,N
            T=T-A(I,J)*B(J)
   50    CONTINUE
         B(I)=T/A(I,I)
   60 CONTINUE
      RETURN
      END
