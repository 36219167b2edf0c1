      INTERFACE
      SUBROUTINE SUMUP (A, N, S) 
      REAL(8) A (N), S 
      END SUBROUTINE SUMUP                          
      END INTERFACE
