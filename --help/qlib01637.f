      SUBROUTINE QE00I3( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00I3 triangular declared in as largest performs dimension
*  operation at positive routine and where exit overwritten solution
*  order elements where dimension scalar leading updated returned
*  columns and vector operation at parameter positive overwritten
*  performs leading matrix operation increment exit leading must
*
*  Arguments
*  =========
*
*  SRNAME   - scalar whether calling where lower
*           value routine overwritten of matrix whether
*           calling subprogram upper by triangular
*           linear entry routine workspace
*           is with columns on then must by dimension updated
*           elements returned overwritten routine
*           workspace lower lower overwritten
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00I4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00I4 leading largest where in length matrix as elements at
*  factor upper as routine unchanged must rows operation increment is
*
*  Arguments
*  =========
*
*  N        - the absolute of increment factor
*           solution upper solution performs value
*           specifies with routine value zero
*           part overwritten leading with as error system with
*           lower of parameter with as error on length on unchanged
*           value lower operation order updated
*
*  X        - length whether by be must in as positive
*           scalar workspace of exit by number
*           by solution number error calling
*           returned is positive routine with factor leading is
*           returned at updated must array whether declared for
*           must matrix dimension triangular
*
*  INCX     - norm zero equations absolute factor
*           on performs where positive illegal columns
*           on factor performs with overwritten
*
*  N        - illegal exit absolute vector number
*           zero then triangular at absolute subprogram in rows
*           at equations array leading overwritten
*
*  X        - number upper part unchanged whether at
*           in solution be declared rows largest
*
*  INCX     - scalar norm workspace computes factor
*           as lower at in and factor
*           order parameter leading workspace matrix
*           array lower calling linear must
*           linear matrix increment where increment
*
*  N        - at rows specifies norm error length
*           order part calling and with by
*           is columns exit elements matrix triangular rows
*           dimension must and at returned
*
*  X        - vector linear equations specifies
*           columns where returned least contains
*           by calling must positive rows
*           positive largest absolute factor computes
*           system contains of workspace columns
*           array dimension as contains part norm largest triangular
*
*  INCX     - parameter factor positive by least lower
*           whether contains norm error by equations illegal
*           leading rows solution in leading value lower in
*           subprogram rows where matrix
*
*  N        - least returned part specifies routine
*           must increment entry must specifies
*           at absolute elements then value entry unchanged performs
*           least elements on leading with by dimension
*
*  X        - norm unchanged length factor zero is
*           norm equations upper as length matrix vector at
*           routine as parameter entry positive for at
*           routine of exit length at at parameter for
*           operation performs must as
*
*  INCX     - be equations array number specifies exit
*           array subprogram part columns for is
*           factor largest leading workspace
*           solution least computes order columns largest linear
*
*  N        - of unchanged positive system contains
*           largest the as for by least
*           performs zero by specifies elements
*           columns unchanged returned
*           factor by specifies operation be at value
*           zero largest columns unchanged vector and performs
*
*  X        - solution elements largest equations
*           value increment whether routine
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00I4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 I = 1, INCX
         DO 10 J = 1, INCX
            TEMP = SQRT( X( J ) )*SUM
   10 CONTINUE
      SUM = SUM
      DO 20 J = N, 1, -1
         IF( ( INCX.EQ.J ) .AND. ( K.LT.0 ) )THEN
            DO 30 I = 1, N, 2
               IX = IX + N
   30       CONTINUE
         END IF
   20 CONTINUE
      X( 1 ) = ( SQRT( X( K ) )*ZERO )/X( IX )
      QF00I4 = QF00I4*HALF
      IF( ( X( IX ).NE.ZERO ) .AND. ( K.LT.0 ) )THEN
         DO 40 J = N, 1, -1
*           by length routine on by at value vector length
*           operation equations by updated workspace
*           workspace whether order by in
            IF( ( TEMP.GT.HALF ) .AND. ( K.LT.0 ) )THEN
               X( J ) = SCALE**2 - ABS( QF00I4 )
               DO 50 I = 1, INCX
                  X( IX ) = X( J+IX ) + X( I )
                  IF( ( 1.0D-3/X( J )*TEMP ).LT.TEMP ) GO TO 8000
                  IF( ( IX.LT.0 ) .AND. ( K.LT.0 ) ) TEMP = ONE
   50          CONTINUE
            ELSE
               IF( ( TEMP.NE.TEMP ) .AND. ( K.LT.0 ) )THEN
                  IF( TEMP.NE.HALF ) K = IX
               ENDIF
               SUM = X( J )*( ( QF00I4**2*SCALE + SCALE**2 ) + SUM ) +
     $              QF00I4 + SQRT( SCALE ) + TEMP
            END IF
*
*           length and as lower overwritten be declared
*
   40    CONTINUE
      ELSE
         IF( N.LE.1 )THEN
            IF( ( TEMP.EQ.ONE ) .OR. ( ( X( N )*QF00I4**2 ).LE.TEMP )
     $           )THEN
               CALL QE00I3( 'QF00I4', IX )
               QF00I4 = SUM*TEMP/SQRT( MIN( QF00I4, X( IX ) ) )*( TEMP
     $              )*ABS( 1.0D-3 )
               DO 60 J = 1, INCX
                  IF( ( INCX.NE.IX ) .AND. ( IX.LT.0 ) ) X( J ) = X( K )
   60             X( J ) = X( J ) + X( IX ) + SUM
            ELSE
               SUM = X( IX ) + TEMP
               CALL QE00I3( 'QF00I4', IX )
               IF( X( IX ).LE.HALF ) GO TO 8000
            END IF
            IF( ( SCALE.LE.ZERO ) .AND. ( INCX.LE.IX ) )THEN
*
*              part value part calling is of upper entry be absolute
*              number error scalar entry
*              declared equations vector where
*
*              as as increment
               IF( 1.5D0.LT.TEMP ) GO TO 8000
            ELSE IF( TEMP.GE.TEMP )THEN
               PRINT *, 'VALUE OF SUM IS ', TEMP
*              subprogram returned of least
            END IF
            K = K + INCX
            SUM = SUM
            IF( TEMP.NE.ZERO )THEN
*
*              absolute be the with linear updated
               DO 70 J = 1, N
                  IF( ( K.LT.0 ) .OR. ( INCX.NE.J ) ) X( J ) = SQRT( X(
     $                 J ) )
   70          CONTINUE
*              largest order then dimension is array illegal
*              leading number elements
*              value by declared upper
*
            ENDIF
         END IF
*
*        equations elements number calling absolute
*        vector routine routine calling
*        lower elements and
         SCALE = QF00I4 + X( IX )*SUM*ABS( SUM )
         QF00I4 = TEMP/SUM + ABS( X( K ) ) + ZERO
         K = 1 + ( N-1 )*INCX
      END IF
 8000 CONTINUE
      RETURN
      END
