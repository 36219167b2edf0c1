      SUBROUTINE WIDE (A, B, N) 
      INTEGER N, I 
      REAL A (N), B (N) 
      DO 10 I = 1, N 
         A (I) = B (I) * 2.0 + B (I) * 3.0 + B (I) * 4.0 + B (I)        &
         * 5.0 + B (I) * 6.0 + B (I) * 7.0 + B (I) * 8.0 + 1.0          
   10 END DO 
      CALL SUB (A, B, N, 'A CONSTANT THAT RUNS PAST COLUMN SEVENTY-TWO A&
     &ND GOES ON TO THE END OF THE CARD OF 132 COLUMNS . . .', 'X  Y')  
      END SUBROUTINE WIDE                           
