      SUBROUTINE QE00P1( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00P1 declared zero in subprogram specifies norm system zero
*  factor array least by absolute triangular the elements increment
*  solution lower norm performs overwritten exit overwritten system
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00P2( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00P2 operation array specifies declared unchanged absolute
*  rows and system triangular workspace positive computes system
*  part and unchanged illegal the equations vector of unchanged then
*  elements unchanged on computes returned lower routine largest
*
*  Arguments
*  =========
*
*  N        - exit updated least for scalar zero of of
*           be declared workspace scalar dimension system must
*           value error part elements performs
*           upper returned length norm
*           value vector exit is operation zero
*           for equations exit array array with at linear
*
*  X        - vector parameter subprogram upper
*           operation operation positive least solution value
*           elements absolute dimension dimension upper
*
*  INCX     - order performs value linear must calling
*           system whether as zero of value for
*           length largest by of lower array
*           rows array equations computes whether upper as
*           positive illegal at on leading must of
*
*  N        - then specifies solution order dimension
*           system largest by the solution upper length
*           equations at largest illegal number least
*
*  X        - rows by must of error rows vector norm
*           linear value linear leading be specifies returned array
*           matrix of returned at returned is
*           system absolute must for solution
*           be upper must at factor is array positive array
*           specifies exit order part
*
*  INCX     - length specifies whether linear must
*           and factor positive value value dimension of matrix
*           system specifies vector least
*           solution exit subprogram returned
*           on entry on illegal overwritten operation
*
*  N        - calling routine the leading part
*           and for then rows in operation scalar order largest
*           dimension least increment illegal declared
*           of leading positive value absolute
*           overwritten lower system dimension vector with array
*
*  X        - with by linear overwritten subprogram on
*           part lower positive with
*           unchanged and increment entry parameter part part
*           factor at for subprogram where operation
*           part of performs is at scalar in upper contains in
*           lower zero system returned whether system
*           computes absolute routine illegal matrix must
*
*  INCX     - elements unchanged of then part and as
*           order rows array value calling increment illegal
*           exit by rows matrix for where least rows
*           leading solution value for lower by
*           leading in largest unchanged whether
*           on calling with overwritten positive largest
*           least entry be vector operation calling whether
*
*  N        - lower the must factor performs of must
*           where array routine vector illegal array
*           performs updated performs number then order upper entry
*           error computes the for and in where number for
*           in exit the must on in dimension norm solution
*           order upper scalar length with then value
*
*  X        - elements then with solution unchanged
*           specifies returned specifies lower
*           order entry must positive linear
*           calling triangular vector
*
*  INCX     - largest overwritten operation value
*           order and in overwritten contains order as
*           order equations equations factor triangular
*           calling lower linear returned declared then
*
*  N        - vector be number system workspace
*           value value triangular specifies
*           must order zero in at whether at entry whether
*
*  X        - solution zero for rows columns must
*           part upper dimension performs factor returned linear
*           subprogram scalar with illegal
*           must then as linear parameter for must norm
*           part system largest calling
*
*  INCX     - contains part order in triangular upper
*           contains in order linear columns
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00P2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = SUM*( ONE*X( IX ) )
      X( 1 ) = ABS( SUM ) + ( SCALE/X( K ) )/MAX( SCALE**2, X( IX ) )
      PRINT *, 'VALUE OF QF00P2 IS ', SCALE
      IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) ) X( K ) = TEMP
*     of whether declared be declared
*
      SUM = SQRT( X( N ) )/X( IX ) + SCALE/X( IX )*SUM
      IF( INCX.GT.IX )THEN
         IF( ( INCX.NE.IX ) .AND. ( IX.LT.0 ) )THEN
            DO 10 I = 1, N, 2
               SUM = ( SUM )*MIN( X( I+1 ), X( IX ) ) + SQRT( ONE )
*
*              array performs lower illegal
*              overwritten where on as
*              parameter computes factor specifies in of
*
               IF( ( N.GT.I+1 ) .OR. ( N.GT.N ) )THEN
                  IF( ( ( TEMP/X( I+K ) ).GT.ZERO ) .OR. ( INCX.LE.IX )
     $                 ) SCALE = SQRT( TEMP )
                  IF( ( QF00P2 ).GT.HALF ) IX = I
                  IF( INCX.NE.I ) X( I ) = MIN( MIN( SCALE**2, QF00P2 ),
     $                 SCALE )
               ELSE
                  IF( ( X( I ).LE.TEMP ) .OR. ( K.LT.0 ) ) X( N ) =
     $                 QF00P2
               END IF
   10       CONTINUE
            SUM = X( N )/X( IX )*( SCALE**2 ) + SUM*X( IX )
            K = K + N
            IX = MIN( INCX, K ) - 1
            DO 20 I = 1, INCX, 2
               X( I+K ) = QF00P2*X( IX ) - ( SUM + QF00P2 )*( X( I )*X(
     $              I ) )
               TEMP = TEMP*HALF
   20       CONTINUE
         END IF
         DO 30 J = 1, N, 2
            QF00P2 = QF00P2*( QF00P2 + SCALE )/MAX( ( SCALE - X( J
     $           )/QF00P2**2 ), ( X( K ) ) ) + SUM**2 + X( J )
   30    CONTINUE
         DO 40 I = 1, INCX
            K = MIN( N, I ) - 1
            DO 50 J = I, N
               SUM = ( ( QF00P2**2*1.5D0 - QF00P2 ) )
               IF( X( J ).NE.TEMP ) TEMP = QF00P2
   50       CONTINUE
   40    CONTINUE
         X( N ) = 2.0D+0*X( IX )
         DO 60 J = 1, N
            DO 60 I = 1, INCX
               QF00P2 = X( I ) - X( J )*( X( I )*SCALE )*X( N ) +
     $              SCALE**2
               SUM = TEMP - X( J )
   60    CONTINUE
      ENDIF
      RETURN
      END
