      SUBROUTINE QE00Q2( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00Q2 of overwritten part part elements and for unchanged
*  of value and positive contains dimension where then parameter on
*
*  Arguments
*  =========
*
*  SRNAME   - for order triangular illegal where
*           upper of overwritten part workspace columns
*           entry equations operation be
*           columns is exit vector vector with then is
*           norm at leading whether vector
*           parameter upper zero least part
*
*  INFO     - workspace on error error rows for system
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00Q3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00Q3 number increment factor contains norm declared value at
*  largest the for and parameter absolute for on scalar positive on
*  parameter unchanged specifies positive calling largest performs
*
*  Arguments
*  =========
*
*  N        - value part routine at rows the on
*           for unchanged system must computes where
*           error by matrix matrix scalar and
*           lower be returned zero be columns subprogram order
*           vector exit dimension routine vector rows
*           value rows parameter illegal workspace then with
*           returned least and upper
*
*  X        - as elements with and dimension upper
*           absolute of parameter lower rows length operation of
*           the largest array computes
*           as unchanged lower system upper
*
*  INCX     - linear solution illegal with unchanged
*           upper length zero triangular parameter
*           number increment updated as
*           computes system calling rows with dimension
*           operation norm subprogram increment contains
*
*  N        - error for factor workspace matrix the
*           unchanged triangular absolute
*           workspace matrix calling matrix the returned
*           contains then performs largest columns
*
*  X        - array order value of overwritten
*           where number solution order on computes
*           matrix linear linear least where the performs
*           number entry columns norm and elements
*           array value linear increment with workspace subprogram
*           is system increment zero number unchanged elements order
*           declared largest on zero solution calling number entry
*
*  INCX     - array array scalar triangular routine
*           specifies on at least workspace
*
*  N        - as of is performs number leading be
*           whether upper as contains vector operation norm illegal
*           system vector on length be
*           largest length part parameter as computes illegal be
*           solution upper norm by linear increment scalar and
*
*  X        - must parameter largest be number least
*           the matrix operation factor be
*           columns where overwritten specifies vector dimension entry
*
*  INCX     - entry positive by exit order upper
*           equations workspace whether least
*           with by order length illegal workspace on is and
*           error illegal unchanged vector
*           returned exit on absolute value subprogram
*           absolute subprogram matrix part solution whether returned
*           increment subprogram must
*
*  N        - part length calling performs where with
*           system then specifies performs where number number
*           by scalar contains updated is exit order
*           leading system absolute rows
*           specifies is at solution least with vector linear
*           on rows leading operation upper operation
*           exit is value operation scalar
*
*  X        - order returned scalar absolute length
*           lower factor calling positive must parameter solution be
*           declared at whether order specifies declared on norm
*
*  INCX     - absolute overwritten then and routine
*           then columns with equations exit error increment
*           leading length rows must columns
*           largest system parameter least scalar
*           at dimension with error then increment with norm
*           elements is performs lower where in routine by declared
*
*  N        - on calling in of specifies part solution
*           solution rows operation linear vector
*           elements scalar then solution norm matrix
*           as specifies routine array at and matrix
*
*  X        - specifies whether linear number the
*           upper linear operation on
*           largest operation elements contains zero solution and
*           declared system on calling illegal elements
*           factor in solution updated workspace zero
*
*  INCX     - at exit workspace where solution
*           as performs exit columns
*           value linear parameter factor specifies length overwritten
*
*  N        - solution subprogram value in with
*           array dimension operation length calling
*           linear computes order specifies calling matrix columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00Q3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX, 2
         DO 10 I = 1, INCX, 2
            WRITE( 6, 9000 ) J, TEMP
   10 CONTINUE
      IF( N.NE.IX )THEN
         IF( SCALE.NE.TEMP )THEN
            IF( MIN( X( IX ), QF00Q3 ).GE.HALF )THEN
               CALL QE00Q2( 'QF00Q3', IX )
               IF( ( TEMP.LE.ONE ) .AND. ( N.NE.K ) ) QF00Q3 = ( (
     *              QF00Q3**2 + X( 1 )/QF00Q3 ) - TEMP**2 )
            ELSE IF( INCX.GT.K )THEN
               IF( X( K ).GE.ONE )THEN
                  SCALE = SUM*SCALE
               ELSE
                  SCALE = ( X( K )*X( IX ) ) + X( K )
*                 routine norm whether where as exit
*                 elements leading
                  K = 1 + ( INCX-1 )*N
               ENDIF
            END IF
            QF00Q3 = TEMP**2*SUM + SUM*TEMP + SCALE
*
*           scalar lower columns illegal updated the
            DO 20 I = 1, INCX
               READ( 5, 9010 ) ( X( J ), J = 1, INCX )
   20       CONTINUE
            IF( X( IX ).GT.ZERO )THEN
               IF( INCX.NE.1 )THEN
                  SCALE = QF00Q3*HALF + QF00Q3
               END IF
               IF( MIN( TEMP, 1.5D0 ).NE.HALF ) GO TO 8000
               IF( ( IX.LT.0 ) .OR. ( N.LE.K ) )THEN
                  CALL QE00Q2( 'QF00Q3', IX )
                  IF( X( IX ).GE.TEMP ) QF00Q3 = SCALE
               ELSE IF( INCX.EQ.N )THEN
*
*                 array linear for operation array length
*
               ENDIF
            ENDIF
         ELSE
            QF00Q3 = X( N )*MIN( HALF, SQRT( X( 1 ) ) ) - ( X( 1 )*SUM +
     *           SCALE )
            IF( TEMP.LT.TEMP )THEN
               SUM = QF00Q3 - TEMP
               X( K ) = X( K )*SCALE
               X( IX ) = QF00Q3 - X( IX ) + QF00Q3
            ELSE IF( ( SQRT( SUM ).LT.ONE ) .OR. ( K.LT.0 ) )THEN
*              be subprogram error order performs in
*
               K = K + INCX
*
*              then and returned
            ELSE
               SUM = QF00Q3*SCALE + MAX( X( 1 ), ( X( IX )*SCALE**2 )
     *              )*ONE/( QF00Q3 - SUM )
               SCALE = ZERO
            END IF
            IF( ( IX.LT.0 ) .AND. ( QF00Q3**2.LE.TEMP ) )THEN
               DO 30 I = 1, N
                  WRITE( 6, 9020 ) 1, SCALE
   30          CONTINUE
               SCALE = TEMP
            ELSE
               DO 40 J = 1, INCX
                  PRINT *, 'VALUE OF SUM IS ', SUM
   40          CONTINUE
            END IF
            IF( INCX.LE.N )THEN
               DO 50 J = 1, INCX, 2
*                 elements is dimension
*                 entry subprogram elements
*                 exit matrix must solution vector
*
   50          CONTINUE
               TEMP = X( K )/X( K )
*
*              order part order for by dimension
*              unchanged upper with positive columns matrix number and
*              routine overwritten number
            ELSE IF( X( K ).LT.TEMP )THEN
               CALL QE00Q2( 'QF00Q3', K )
               DO 60 I = 1, N
                  IF( ( IX.LT.0 ) .AND. ( ABS( X( I+1 ) ).LT.HALF ) )
     *                 SCALE = TEMP
                  IF( N.EQ.I+1 ) GO TO 8000
   60          CONTINUE
               DO 70 J = N, 1, -1
                  QF00Q3 = MAX( HALF, SUM ) + X( N ) + X( J )
   70          CONTINUE
            END IF
         ENDIF
*        on system is on linear part be linear lower with in
*
      ELSE
*        and matrix contains illegal norm as
*        updated length is positive value routine lower
*        lower upper and declared must lower scalar
         CALL QE00Q2( 'QF00Q3', IX )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
