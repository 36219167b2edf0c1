!     LONG STATEMENTS ACROSS CONTINUATION LINES                         
      SUBROUTINE SCALE(A,B,N,ALPHA,BETA,GAMMA) 
      REAL A(N),B(N),ALPHA,BETA(3,3,3),GAMMA(N) 
      CHARACTER*80 TEXT 
      INTEGER J,K 
      LOGICAL L,FIRSTCONDITIONOFTHELOOPTOBETESTED,                      &
     &SECONDCONDITIONOF2,THIRDCONDITION                                 
      J=1 
      K=2 
      DO 10 I=1,N 
         IF(A(I).GT.0.)THEN 
            B(I)=A(I)*2.5E+10+SQRT(A(I))/(1.0+A(I)**2)-ALPHA*BETA(I,J,K)&
            +GAMMA(I)                                                   
         ELSE 
            CALL REPORT(I,A(I),B(I),ALPHA,BETA(I,J,K),GAMMA(I),N,J,K,A( &
            1), B(1),GAMMA(1))                                          
!     THIS COMMENT FOLLOWS THE WHOLE CALL                               
         ENDIF 
         L=                                                             &
         FIRSTCONDITIONOFTHELOOPTOBETESTED.AND.SECONDCONDITIONOF2.OR.THI&
        &RDCONDITION                                                    
   10 END DO 
      TEXT='THE FIRST PART OF A LONG MESSAGE  WITH TWO BLANKS AND A'    &
     &//'SECOND PART'                                                   
      WRITE(6,100)ALPHA,BETA(1,1,1) 
  100 FORMAT(1X,'ALPHA = ',E12.5,                                       &
     &       ' BETA = ',E12.5)                                          
      END                                           
