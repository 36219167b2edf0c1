!     TYPE LENGTHS, TYPED FUNCTIONS AND WORDS OUTSIDE FORTRAN 77        
      COMPLEX(8) FUNCTION CF (X, S) 
      IMPLICIT COMPLEX (8) (C) 
      DOUBLECOMPLEX Z 
      COMPLEX(8) W 
      CHARACTER ( * ) S 
      REAL(8) X 
      INTEGER I 
      LOGICAL(1) L 
      Z = X 
      W = Z 
      C1 = W 
      L = .TRUE. 
      I = 0 
      DO 10 WHILE(I.LT.3) 
      I = I + 1 
   10 CONTINUE 
      IF (L) GOTO 20 
      CALL SUB (S) 
   20 CF = C1 
      END FUNCTION CF                               
      CHARACTER(8) FUNCTION NAME (K) 
      INTEGER K 
      NAME = 'ABC' 
      IF (K.GT.0) RETURN 
      NAME = 'DEF' 
      END FUNCTION NAME                             
