C     IN-PLACE RADIX-2 FAST FOURIER TRANSFORM OF N = 2**M COMPLEX
C     POINTS (ISIGN = -1 FORWARD, +1 BACKWARD).
      SUBROUTINE FFT2(X,N,ISIGN)
      INTEGER N,ISIGN,I,J,K,L,LE,LE1,IP
      COMPLEX X(N),U,W,T
      REAL PI
      PARAMETER (PI=3.14159265)
C     BIT-REVERSAL PERMUTATION
      J=1
      DO 30 I=1,N-1
         IF(I.LT.J) THEN
            T=X(J)
            X(J)=X(I)
            X(I)=T
         ENDIF
         K=N/2
   20    IF(K.GE.J) GOTO 25
         J=J-K
         K=K/2
         GOTO 20
   25    J=J+K
   30 CONTINUE
C     BUTTERFLIES
      LE=1
   40 IF(LE.GE.N) RETURN
      LE1=LE
      LE=2*LE
      U=(1.0,0.0)
      W=CMPLX(COS(PI/REAL(LE1)),REAL(ISIGN)*SIN(PI/REAL(LE1)))
      DO 60 L=1,LE1
         DO 50 I=L,N,LE
            IP=I+LE1
            T=X(IP)*U
            X(IP)=X(I)-T
            X(I)=X(I)+T
   50    CONTINUE
         U=U*W
   60 CONTINUE
      GOTO 40
      END
