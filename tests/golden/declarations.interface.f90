      INTERFACE
      COMPLEX(8) FUNCTION CF (X, S) 
      IMPLICIT COMPLEX (8) (C) 
      CHARACTER ( * ) S 
      REAL(8) X 
      END FUNCTION CF                               
      CHARACTER(8) FUNCTION NAME (K) 
      INTEGER K 
      END FUNCTION NAME                             
      END INTERFACE
