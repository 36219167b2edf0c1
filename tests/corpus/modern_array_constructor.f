C     ARRAY CONSTRUCTORS "(/ ... /)" AND WHOLE-ARRAY EXPRESSIONS IN A
C     FIXED-FORM FILE.
      SUBROUTINE WEIGHTS(W,S)
      REAL W(5),S
      INTEGER K(3),I
      W = (/ 1.0, 4.0, 6.0, 4.0, 1.0 /)
      W = W/16.0
      K=(/(I,I=1,3)/)
      S = SUM(W) + REAL(SUM(K))
      S = S - SUM((/ 0.5, 0.5 /)) - DOT_PRODUCT(K, (/1,1,1/))/6.0
      END
