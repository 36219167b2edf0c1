C     COMPOSITE SIMPSON RULE FOR THE INTEGRAL OF F OVER (A,B) WITH N
C     PANELS (N IS MADE EVEN).  F IS AN EXTERNAL FUNCTION.
      REAL FUNCTION SIMPSN(F,A,B,N)
      EXTERNAL F
      REAL F,A,B
      INTEGER N,M,I
      REAL H,S4,S2,X
      M=N
      IF(MOD(M,2).NE.0) M=M+1
      IF(M.LT.2) M=2
      H=(B-A)/REAL(M)
      S4=0.0
      S2=0.0
      DO 10 I=1,M-1,2
         X=A+REAL(I)*H
         S4=S4+F(X)
   10 CONTINUE
      DO 20 I=2,M-2,2
         X=A+REAL(I)*H
         S2=S2+F(X)
   20 CONTINUE
      SIMPSN=H/3.0*(F(A)+4.0*S4+2.0*S2+F(B))
      RETURN
      END
C
      REAL FUNCTION GAUSSF(X)
      REAL X
      GAUSSF=EXP(-X*X/2.0)
      END
