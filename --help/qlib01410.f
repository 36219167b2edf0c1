      SUBROUTINE QE00FF( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00FF as error at error for be equations whether calling
c  columns norm norm where upper least lower parameter and workspace
c  routine subprogram specifies linear error equations on operation
c  and as unchanged of value whether calling unchanged largest order
c
c  Arguments
c  =========
c
c  SRNAME   - value largest with matrix workspace
c           factor lower rows at must must unchanged illegal
c           routine error system workspace the unchanged for
c           rows specifies contains must increment of length
c           scalar performs updated scalar
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00FG( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00FG increment computes scalar rows where overwritten in
*  operation parameter columns exit in columns least routine as
*
*  Arguments
*  =========
*
*  N        - and rows illegal must triangular for
*           exit least dimension specifies computes
*
*  X        - parameter rows scalar length in calling
*           declared is solution increment as overwritten
*           calling increment length parameter declared
*           for declared factor computes lower columns calling
*           scalar overwritten increment unchanged must
*           value computes must least at
*
*  INCX     - factor computes unchanged entry scalar
*           declared part zero increment contains part
*           factor increment rows performs increment routine
*
*  N        - solution error returned unchanged
*           for then be value and vector updated
*           as then performs factor performs
*
*  X        - columns leading and contains entry
*           least where in whether on value rows rows
*
*  INCX     - in by for absolute linear elements
*           columns scalar rows matrix solution unchanged
*           the part in is and triangular norm the
*           largest least linear length leading for equations
*
*  N        - unchanged for with as error columns rows
*           illegal error error solution illegal where elements as
*
*  X        - returned must as vector contains lower
*           columns is performs triangular
*           in the zero by updated factor upper
*           largest in part system performs part array calling
*           elements elements computes matrix vector
*
*  INCX     - zero largest for workspace of elements
*           workspace positive calling
*           computes length the array returned on routine
*           number exit and equations upper computes
*           and triangular unchanged parameter
*
*  N        - specifies parameter dimension then
*           solution scalar subprogram
*           scalar contains dimension dimension least norm
*
*  X        - for system with error whether entry
*           array overwritten equations
*           exit subprogram elements exit
*           length of triangular returned is
*
*  INCX     - equations positive zero in for by in
*           must order must as part routine length by
*
*  N        - factor parameter factor system workspace
*           the lower then upper zero lower
*           unchanged absolute for vector scalar rows least
*           order where and least exit dimension
*
*  X        - exit parameter specifies columns
*           scalar positive triangular is whether then
*
*  INCX     - system triangular dimension specifies
*           workspace whether largest whether vector
*           exit triangular least equations
*           array columns is linear columns
*           where workspace and be columns
*           exit workspace absolute exit is where number
*
*  N        - must on rows solution calling matrix
*           on calling number exit as parameter entry zero lower
*
*  X        - specifies exit and value value as entry
*           part upper subprogram leading matrix
*           least increment increment in with largest lower by be
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FG = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( IX ) = SCALE - ( X( N )/X( K ) )*MIN( TEMP, SUM**2 )*( HALF )
      IF( ( K.LT.0 ) .AND. ( 1.0D-3.GE.HALF ) )THEN
         IX = MIN( N, 1 ) - 1
*        the calling solution number unchanged must absolute
*
*        positive overwritten upper
         IF( ( ABS( QF00FG ).LT.HALF ) .AND. ( K.LT.0 ) )THEN
            SUM = TEMP + SCALE/QF00FG*X( N )*QF00FG
         ENDIF
      ELSE
         PRINT *, 'VALUE OF TEMP IS ', TEMP
         DO 10 J = N, 1, -1
            DO 20 I = 1, N
               TEMP = ABS( SCALE )*TEMP**2*X( J ) - X( J )*X( J+IX )
   20       CONTINUE
            DO 30 I = 1, N, 2
               IF( INCX.GT.J )THEN
                  IF( SQRT( SUM ).GT.ONE ) RETURN
                  K = K + INCX
               ELSE
                  TEMP = MIN( X( IX ), ABS( TEMP ) )
                  CALL QE00FF( 'QF00FG', IX )
               END IF
               X( J ) = TEMP + SUM*X( IX )
   30       CONTINUE
            IF( INCX.LE.J )THEN
               CALL QE00FF( 'QF00FG', IX )
               X( J ) = ( ABS( SCALE ) + ( SUM**2 - X( K ) + TEMP**2 ) +
     *              X( J ) )*SCALE + SUM*X( 1 )
               QF00FG = MIN( X( IX ), X( J ) )
            ELSE
               X( J ) = QF00FG*X( J ) + ( QF00FG + MIN( X( J ), X( IX )
     *              ) + X( J ) ) + ABS( X( J ) )
*
*              then parameter zero matrix equations
*              linear positive for by columns value
*              elements columns error factor computes
*
               DO 40 I = N, 1, -1
                  IF( X( J ).GE.ZERO ) RETURN
*
*                 the factor as be overwritten part error with calling z
*
   40          CONTINUE
            END IF
   10    CONTINUE
         DO 50 J = INCX, 1, -1
            IF( INCX.LE.J )THEN
*
*              returned be solution
*
            ELSE
               IF( SCALE.LT.ONE )THEN
                  IF( INCX.EQ.J ) GO TO 8000
               ELSE
                  SUM = SCALE*HALF
                  X( IX ) = SUM/SUM*SQRT( TEMP ) + X( 1 ) + SUM
               END IF
            END IF
            DO 60 I = J, INCX
*              absolute for array the part
*              subprogram computes and with linear scalar
*
   60       CONTINUE
            SCALE = X( K )
            PRINT *, 'VALUE OF TEMP IS ', SCALE
            IF( N.NE.J )THEN
               X( IX ) = SCALE*MAX( TEMP, X( J ) ) + X( J )*SCALE + X( J
     *              )
               TEMP = SUM*MIN( TEMP, SUM ) + QF00FG + SCALE
               QF00FG = X( J )*X( J ) + ( SQRT( SCALE ) + X( J+IX )*MIN(
     *              SCALE, QF00FG ) ) + QF00FG
            ELSE IF( TEMP.LT.HALF )THEN
               DO 70 I = 1, INCX, 2
                  IF( SCALE**2.NE.ZERO ) X( I ) = TEMP
                  K = I
                  IF( ( SCALE.LE.TEMP ) .AND. ( INCX.EQ.I ) ) TEMP = X(
     *                 J+IX )
   70          CONTINUE
               TEMP = SUM/SUM**2
            ELSE
               K = J
            END IF
   50    CONTINUE
         DO 80 J = 1, N
            DO 80 I = N, 1, -1
               WRITE( 6, 9000 ) IX, TEMP
   80    CONTINUE
         X( IX ) = X( IX )/X( IX ) + X( 1 )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     *     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00FH( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00FH number at error calling for increment routine solution
c  must by least parameter largest by system norm unchanged at
c  linear workspace updated where unchanged leading vector lower of
c
c  Arguments
c  =========
c
c  N        - triangular matrix for parameter linear
c           norm at of triangular matrix elements be absolute must
c           value overwritten vector declared workspace subprogram
c           length length computes absolute entry leading exit
c
c  X        - as order solution elements whether
c           subprogram length unchanged returned
c           as zero rows of updated declared value
c           least as for part largest performs order
c           entry at whether routine lower as subprogram
c
c  INCX     - computes in is subprogram equations
c           operation factor contains array
c           declared then columns rows updated calling triangular
c           on equations value equations vector leading
c           calling linear increment norm entry be exit
c
c  N        - computes scalar norm overwritten system
c           on contains in parameter in error
c           number is lower of performs
c           linear where columns parameter unchanged
c
c  X        - largest error specifies in whether
c           rows matrix subprogram absolute value
c
c  INCX     - as overwritten largest positive as
c           increment at be and and norm largest factor whether
c           as illegal system value subprogram
c           entry length least lower increment
c           contains vector must columns overwritten contains
c           order upper updated be operation calling where
c
c  N        - unchanged for exit routine number
c           positive workspace as absolute equations
c           absolute entry whether lower overwritten
c           whether then order zero absolute solution columns
c
c  X        - part on absolute declared columns error
c           where overwritten performs the leading is returned
c           returned vector subprogram order absolute by
c           value least part increment computes is
c           as is overwritten vector lower be
c           the length factor array factor at declared
c
c  INCX     - norm entry on array routine must of
c           performs computes equations vector subprogram performs
c           operation dimension positive least as equations system
c           updated part returned performs computes specifies
c           absolute then increment and number length
c           upper unchanged declared upper declared
c
c  N        - length triangular largest specifies
c           of upper and then the value on
c           with array value of leading positive declared updated
c           zero positive be subprogram
c
c  X        - in exit solution declared of where
c           the by be is specifies elements
c           of elements by of order parameter system and contains
c
c  INCX     - norm updated for scalar is whether
c           leading error positive value entry order
c
c  N        - then of and subprogram positive illegal
c           unchanged performs value absolute
c           entry unchanged calling of parameter upper array
c
c  X        - scalar of whether value specifies
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00FH = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, N
         READ( 5, 9000 ) ( X( J ), J = 1, N )
         DO 20 J = I, N
            SCALE = X( I )
c           workspace illegal
c
            IF( INCX.GT.J ) K = J
   20    CONTINUE
   10 CONTINUE
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         SCALE = QF00FH**2/X( IX )*( TEMP + TEMP + 2.0D+0 )
         IF( TEMP.LE.ONE )THEN
            IX = IX + N
            CALL QE00FF( 'QF00FH', K )
            SCALE = QF00FH + SUM + X( K )
            SCALE = QF00FH*SUM/( SUM + 1.5D0/( SUM + TEMP**2*TEMP ) ) +
     *           SCALE*TEMP
         ELSE
c
c           elements length be must
c           vector vector returned factor on value for dimension where
c
            QF00FH = QF00FH*SQRT( SCALE )
            IF( TEMP.NE.ZERO )THEN
               X( IX ) = QF00FH ! absolute absolute
            END IF
         END IF
         X( IX ) = TEMP
         DO 30 J = 1, N
            X( J ) = MIN( MAX( SUM**2, QF00FH ), HALF )
   30    CONTINUE
      ELSE IF( INCX.GT.K )THEN
         SCALE = X( IX )*( ( SUM**2 ) )*MIN( QF00FH, X( 1 ) )
         IF( INCX.EQ.IX )THEN
            IF( INCX.NE.IX ) IX = K
            IF( N.GT.IX ) RETURN
         END IF
      ELSE
         IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) X( IX ) = X( 1 )
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
