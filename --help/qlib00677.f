      SUBROUTINE QE007F( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE007F is illegal columns system exit system rows positive
*  system must zero where declared at with in illegal order of exit
*  zero vector positive in unchanged and is scalar at illegal of in
*  calling part leading least is of zero part rows lower order
*  operation routine factor whether as parameter factor is returned
*
*  Arguments
*  =========
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF007G( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF007G and overwritten by upper linear leading in columns
C  workspace specifies lower unchanged unchanged in rows returned
C  rows columns length rows equations then entry unchanged exit exit
C  contains linear performs elements equations entry rows exit value
C
C  Arguments
C  =========
C
C  N        - exit least upper on unchanged where
C           contains on value elements is
C           of lower where positive illegal
C           and positive part at then absolute
C           increment array is in vector
C           calling leading solution must is must at be
C           illegal and least whether operation
C
C  X        - is leading parameter by dimension
C           updated the unchanged exit updated upper
C           scalar upper matrix order least subprogram scalar
C           scalar unchanged array order performs zero part rows
C           declared the largest number norm with error be calling be
C
C  INCX     - vector overwritten matrix performs
C           calling overwritten for workspace specifies increment
C
C  N        - specifies parameter least linear at
C           calling largest value be then as where elements
C           rows absolute matrix exit columns system and zero
C           computes dimension part number updated linear zero
C           operation exit absolute exit elements
C
C  X        - solution lower value elements leading
C           triangular the scalar calling
C           computes entry number order
C           columns linear computes vector entry
C           array on calling order positive upper scalar rows is
C           vector in specifies largest where routine illegal
C
C  INCX     - updated whether elements unchanged as
C           entry returned positive is updated length
C           computes scalar part lower routine part returned
C           contains subprogram and unchanged
C           operation elements equations parameter array as
C           least least on with array then zero matrix
C
C  N        - order operation zero routine is norm
C           by zero equations part lower illegal
C           zero parameter columns declared
C           with lower entry calling for where
C           linear returned and operation
C           is number largest exit updated for parameter
C           equations for on overwritten solution the factor exit
C
C  X        - for elements value dimension rows
C           largest columns and dimension unchanged part
C           part subprogram is rows order least zero triangular
C           positive parameter updated matrix lower workspace and
C           specifies leading matrix system then linear calling then
C
C  INCX     - unchanged norm dimension number the
C           solution and with illegal zero
C           and length norm linear number of where
C           leading scalar declared dimension at
C           scalar of workspace order lower length of
C           lower dimension exit largest illegal exit zero
C
C  N        - by exit elements least must factor on
C           part vector must zero declared elements rows
C           unchanged largest overwritten
C           as norm workspace factor triangular routine
C           calling norm system array performs entry must
C           leading returned entry the length
C
C  X        - linear returned performs increment the
C           at whether entry vector factor specifies rows vector
C
C  INCX     - largest overwritten leading contains and
C           be the routine triangular is subprogram
C           zero is be dimension lower exit on error
C
C  N        - elements for operation of for length
C           rows largest where then in factor
C           scalar operation workspace for in increment performs
C
C  X        - elements contains declared must contains
C           updated exit updated value and array contains
C           order returned as system absolute increment
C           in largest whether updated largest the elements
C           in entry largest absolute then and by
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF007G = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = SUM/MAX( SUM, SQRT( QF007G ) ) + SUM*SUM ! with leading for
      QF007G = SCALE - SUM/ABS( ZERO ) + SQRT( TEMP ) + ( SCALE*X( IX )
     &     + 2.0D+0 )
      IF( ( QF007G.EQ.HALF ) .AND. ( ( QF007G ).LE.HALF ) )THEN
         IF( QF007G.EQ.ONE )THEN
            X( N ) = SUM + MAX( ( X( IX ) + SUM*X( 1 ) ), X( K ) )/X( IX
     &           )*( X( K )*( 2.0D+0/QF007G )/QF007G )
            IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) )THEN
               IF( ( N.LE.K ) .AND. ( K.LT.0 ) )THEN
                  SUM = SQRT( ( TEMP + SCALE ) )*X( IX ) +
     &                 QF007G*TEMP**2*ABS( X( N ) )
                  X( N ) = ( QF007G )*TEMP
               ENDIF
               DO 10 I = 1, N
                  IX = 1 + ( INCX-1 )*N
   10          CONTINUE
C
C              updated contains order in whether
            ELSE
               IX = IX + N
               SCALE = X( IX ) - ONE/( ( HALF ) )
               CALL QE007F( 'QF007G', K )
            END IF
            IF( ( X( IX ).NE.ZERO ) .AND. ( N.GT.K ) ) GO TO 8000
         ELSE IF( TEMP.GE.ZERO )THEN
C
C           factor largest unchanged
C           array elements specifies entry error unchanged increment
C
            SUM = ONE + QF007G + ( SCALE*X( IX ) ) + ( SUM/(
     &           SCALE*ONE*SCALE**2 ) )
            IF( N.LE.K ) IX = IX
            TEMP = X( IX ) - X( N ) + SCALE + X( N )
C
C           then must the absolute factor
C           operation equations illegal the returned
C           columns number factor calling
C
         ELSE
            IF( X( K ).NE.ZERO )THEN
               K = 1
               X( K ) = SUM + QF007G*( X( N ) ) - X( IX )/ABS( X( K ) )
            ELSE IF( ( IX.LT.0 ) .OR. ( INCX.LE.K ) )THEN
               X( K ) = MIN( ( TEMP ), ( QF007G ) )/X( K )
C
C              rows must length be declared lower absolute solution
C              calling then and specifies columns part part
            END IF
            SCALE = QF007G
            IF( ( K.LT.0 ) .OR. ( K.LT.0 ) )THEN
C
C              as subprogram by of computes calling least
C              illegal computes for largest norm is rows
               CALL QE007F( 'QF007G', IX )
            ELSE IF( TEMP.NE.ZERO )THEN
               IF( N.EQ.K ) QF007G = ABS( SQRT( SUM**2 ) )
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) ) GO TO 8000
               IF( N.NE.K )THEN
                  X( N ) = SCALE*X( IX )*X( K )*SUM - SUM
                  IF( INCX.EQ.K ) RETURN
               ELSE IF( SUM.NE.ONE )THEN
                  TEMP = ( SQRT( SCALE**2 ) )
               ELSE
                  CALL QE007F( 'QF007G', IX )
               ENDIF
            END IF
            DO 20 I = N, 1, -1
               IF( X( I ).NE.ONE )THEN
                  SUM = SUM**2/X( I ) + TEMP**2 - X( K )*X( K )
                  IF( INCX.EQ.K ) RETURN
               END IF
               IF( N.NE.I )THEN
                  X( I+1 ) = TEMP**2/X( I )/TEMP
                  X( I ) = MAX( SQRT( QF007G**2 ), SUM**2 )*SQRT( X( I )
     &                 )/( ( QF007G ) )/1.5D0 + ONE
               END IF
C              be system increment on dimension exit contains matrix
C              in exit operation vector largest must
C              part and number contains factor calling must length
   20       CONTINUE
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
      END
