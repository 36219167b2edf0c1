!     THE MODERN STYLE: LOWER-CASE KEYWORDS, RELATIONAL SYMBOLS AND NO  
!     TRAILING BLANKS; NAMES, CONSTANTS AND COMMENTS STAY AS WRITTEN.   
                                                                        
      LOGICAL FUNCTION INSIDE (X, LO, HI, L) 
      IMPLICIT DOUBLEPRECISION (A - H, O - Z) 
      REAL(8) X, LO, HI 
      LOGICAL L 
      CHARACTER(60) MSG 
      INTEGER IH 
      DATA IH / 4HX=0  / 
                                           ! X.GE.LO.AND.X.LE.HI        
      INSIDE = X.GE.LO.AND.X.LE.HI.OR..NOT.L 
      IF (1.GT.2..OR.X.LT..5) THEN 
      MSG = 'X.LT..5 OR 1.GT.2.: THE TEXT RUNS ON TO COLUMN 72 AND     B&
     &EYOND'                                                            
      ELSEIF (X.EQ.0D0) THEN 
         WRITE (6, 100) IH, 'X.EQ.0' 
      ENDIF 
      DO 10 I = 1, 3 
         IF (I.NE.2) GOTO 10 
         CALL SHOW (MSG, 'I.EQ.2') 
   10 END DO 
  100 FORMAT(1X,A4,' .GE. ',A) 
      END FUNCTION INSIDE                           
