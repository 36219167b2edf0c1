!D     PRINT *, 'DEBUG'                                                 
      SUBROUTINE LOOPS (A, N) 
      INTEGER N, I, J 
      REAL A (N) 
      DO I = 1, N 
!d        PRINT *, I                                                    
         J = 0 
         DO WHILE (J.LT.I) 
            J = J + 1 
         END DO 
         DO 10 WHILE(A (I) .GT.1.) 
            A (I) = A (I) / 2. 
   10    END DO 
      ENDDO 
      END SUBROUTINE LOOPS                          
