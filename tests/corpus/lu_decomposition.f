*     LU FACTORISATION (DOOLITTLE, NO PIVOTING) AND THE MATCHING SOLVE.
*     THE UNIT LOWER FACTOR AND THE UPPER FACTOR SHARE THE ARRAY A.
      SUBROUTINE LUFACT(A,N,NDIM,IERR)
      INTEGER N,NDIM,IERR
      REAL A(NDIM,NDIM)
      INTEGER I,J,K
      REAL S
      IERR=0
      DO 30 J=1,N
         DO 10 I=1,J
            S=A(I,J)
            DO 5 K=1,I-1
    5       S=S-A(I,K)*A(K,J)
            A(I,J)=S
   10    CONTINUE
         IF(A(J,J).EQ.0.0) GO TO 90
         DO 20 I=J+1,N
            S=A(I,J)
            DO 15 K=1,J-1
   15       S=S-A(I,K)*A(K,J)
            A(I,J)=S/A(J,J)
   20    CONTINUE
   30 CONTINUE
      RETURN
   90 IERR=J
      RETURN
      END
*
      SUBROUTINE LUSOLV(A,N,NDIM,B)
      INTEGER N,NDIM
      REAL A(NDIM,NDIM),B(N)
      INTEGER I,K
      REAL S
C     FORWARD: L*Y = B
      DO 20 I=2,N
         S=B(I)
         DO 10 K=1,I-1
            S=S-A(I,K)*B(K)
   10    CONTINUE
         B(I)=S
   20 CONTINUE
C     BACKWARD: U*X = Y
      DO 40 I=N,1,-1
         S=B(I)
         DO 30 K=I+1,N
            S=S-A(I,K)*B(K)
   30    CONTINUE
         B(I)=S/A(I,I)
   40 CONTINUE
      END
