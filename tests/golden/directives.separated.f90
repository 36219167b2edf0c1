!     DIRECTIVES WRITTEN AS THEY STAND, IN THEIR PLACE                  
#define TWICE(x) \
        ((x) + (x))
      SUBROUTINE BRANCH (A, N) 
      INTEGER N, I 
#ifdef BIG
      REAL A (N * N) 
#else
      REAL A (N) 
#endif
!     HELD UNTIL THE DO STATEMENT IS WRITTEN                            
#ifdef BIG
      DO 10 I = 1, N * N 
#else
      DO 10 I = 1, N 
#endif
#if defined(BIG) && \
    defined(FAST)
         IF (A (I) .GT.0.) THEN 
#else
         IF (A (I) .GE.0.) THEN 
#endif
            A (I) = TWICE (A (I) ) 
         ENDIF 
   10 END DO 
      CALL REPORT(A,                                                    &
#ifdef BIG
     &            N * N)                                                
#else
     &            N)                                                    
#endif
      CALL REPORT(A                                                     &
#ifdef BIG
     &            , N * N                                               &
#else
     &            , N                                                   &
#endif
     &            )                                                     
#ifdef BIG
      END SUBROUTINE BRANCH                         
#else
      RETURN 
      END SUBROUTINE BRANCH                         
#endif
