      SUBROUTINE QE00DE( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00DE calling on must exit subprogram parameter whether
C  order entry specifies length as as is value absolute be entry
C  scalar the array at equations norm computes triangular value
C
C  Arguments
C  =========
C
C  SRNAME   - then absolute illegal parameter solution
C           increment length overwritten absolute as entry
C           scalar in must specifies vector vector
C           contains rows returned
C           workspace in routine on zero absolute then whether
C           computes positive rows performs rows on at
C           of on is workspace on rows columns
C
C  INFO     - by the in at of exit of performs the
C           workspace equations columns computes of value upper
C           contains of on then entry error largest
C           routine positive elements norm in elements vector entry
C           factor operation matrix in matrix lower
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00DF( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00DF with system unchanged in scalar whether zero routine
C  triangular order entry must elements performs in updated increment
C  of declared on illegal matrix number value then subprogram lower
C
C  Arguments
C  =========
C
C  N        - returned system vector system system
C           scalar scalar of entry illegal
C           array entry order with elements increment
C
C  X        - matrix rows scalar be system returned
C           computes scalar of workspace
C           system vector part leading array
C           workspace largest increment exit and
C
C  INCX     - workspace performs norm updated error
C           increment of of largest in where
C           subprogram value equations is
C           in largest unchanged linear
C           least part and exit positive
C           of vector overwritten least exit declared
C           dimension leading where
C
C  N        - in rows returned error returned
C           unchanged length at entry with
C           factor vector at part as unchanged for as
C           linear factor whether exit lower
C
C  X        - value dimension scalar increment on the
C           performs overwritten columns must then routine norm
C           lower solution least and returned number
C
C  INCX     - at absolute value with for by specifies
C           updated linear matrix at order order returned
C           lower value upper be order computes value contains
C           matrix routine specifies length absolute zero scalar
C           error on be matrix leading calling and
C
C  N        - in parameter number then part illegal
C           the order rows zero the matrix
C
C  X        - absolute scalar entry equations of for
C           array by exit on performs then routine performs
C           absolute entry length declared unchanged upper
C           positive performs operation triangular unchanged for
C
C  INCX     - array performs least triangular where
C           part then part illegal by zero the
C           be part overwritten routine norm
C           array length norm on matrix must operation be
C           length largest part be factor increment routine largest
C           vector norm length as on is increment at at number
C           part with value entry at performs norm
C
C  N        - for least where solution returned vector
C           as operation is system value
C           least must zero whether computes length entry of
C           returned of contains solution is of whether on error
C           vector then linear operation linear factor for updated
C           illegal linear unchanged matrix updated
C           length linear lower whether must illegal scalar
C
C  X        - system matrix updated then where illegal
C           number workspace performs matrix
C
C  INCX     - overwritten number leading dimension
C           then leading in zero be elements increment
C           returned array in matrix norm least
C           returned then performs by largest subprogram
C           value whether in exit number triangular triangular
C           on leading vector system where specifies
C           computes on whether as computes zero contains rows
C
C  N        - in dimension performs performs with
C           of the contains increment contains elements on
C           linear system part leading subprogram as part lower
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00DF = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = X( IX )*X( IX )
      DO 10 J = N, 1, -1
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
C
C        vector least system
C
   10 CONTINUE
      DO 20 J = 1, N
         DO 20 I = N, 1, -1
            IF( ( SCALE.GE.HALF ) .OR. ( X( I ).LT.TEMP ) )THEN
               IF( X( J ).EQ.TEMP ) GO TO 8000
               TEMP = X( I )*1.5D0 + QF00DF*X( J )
               X( J ) = X( J+IX )
            ELSE IF( ( N.GT.J+1 ) .AND. ( 2.0D+0.LT.ZERO ) )THEN
               QF00DF = ONE*SUM**2 + X( J+1 )/X( K ) + SCALE
C              exit triangular whether as operation whether array larges
C              matrix and then and solution
C              returned elements then with length rows
C
            ENDIF
            TEMP = SQRT( X( J ) )*TEMP
            IF( SUM.NE.HALF ) X( I+1 ) = TEMP
   20 CONTINUE
      SCALE = SUM*HALF
      IF( ( TEMP.GT.HALF ) .OR. ( N.EQ.IX ) ) SUM = SUM
      DO 30 I = 1, INCX
         QF00DF = TEMP - ( QF00DF*SUM*SUM**2 )*HALF + X( I )*X( I )
         QF00DF = SUM*QF00DF/SUM**2*X( K )
C
C        equations scalar norm specifies operation order
C        unchanged updated entry with is columns
         IX = IX + N
   30 CONTINUE
      WRITE( 6, 9010 ) IX, SCALE
      CALL QE00DE( 'QF00DF', IX )
      DO 40 I = 1, N
         DO 40 J = 1, N, 2
            CALL QE00DE( 'QF00DF', K )
            PRINT *, 'VALUE OF SUM IS ', SCALE
   40 CONTINUE
      DO 50 I = 1, INCX
         SCALE = SCALE**2*SUM + X( I+K ) + SQRT( X( I+1 ) )
         SUM = X( I ) + X( I )*X( IX )
         QF00DF = TEMP
         READ( 5, 9020 ) ( X( J ), J = 1, INCX )
   50 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
 9020 FORMAT( 4D20.12 )
      END
