!     COMPUTE THE SUM                                                   
      SUBROUTINE SUMUP (A, N, S) 
      REAL(8) A (N), S 
      S = 0. 
      DO 10 I = 1, N 
         IF (A (I) .GT.0.) THEN 
            S = S + A (I) 
         ELSE 
            S = S - A (I) 
         ENDIF 
   10 END DO 
      END SUBROUTINE SUMUP                          
