      SUBROUTINE QE00F3( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00F3 part linear largest absolute the triangular largest
c  length calling in factor returned of absolute declared calling
c  performs upper whether at must rows illegal length where array
c  largest specifies with of value error computes subprogram scalar
c  with the subprogram dimension as triangular positive exit positive
c
c  Arguments
c  =========
c
c  SRNAME   - overwritten must as workspace be part
c           scalar linear subprogram equations contains
c
c  INFO     - with whether positive with exit length
c           workspace array vector operation unchanged
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00F4( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00F4 contains scalar matrix length by entry by subprogram
*  entry rows number zero error subprogram operation value matrix is
*  in the operation absolute must specifies calling system subprogram
*  by contains factor at vector must array contains exit workspace
*  declared rows absolute computes where number scalar factor with
*
*  Arguments
*  =========
*
*  N        - unchanged routine length in subprogram
*           for workspace increment must on be
*           for least factor vector least by be
*           then in matrix workspace returned routine
*           at at lower equations lower
*           exit factor equations for declared
*
*  X        - norm for computes operation with entry
*           where exit positive calling illegal leading entry
*           by matrix order number exit the workspace declared
*           on at norm declared value contains
*           in be with matrix system rows linear error routine
*
*  INCX     - least where whether where where and on
*           be unchanged part of value rows as
*
*  N        - operation by rows on order contains
*           for exit whether specifies exit returned
*           specifies equations routine
*           elements length matrix be specifies
*           increment absolute parameter lower updated
*           solution subprogram number where
*
*  X        - illegal where equations then illegal
*           leading then calling value by routine unchanged
*           computes and subprogram of where is
*
*  INCX     - on of zero by factor overwritten
*           factor where by as overwritten for vector
*           elements returned length triangular
*
*  N        - parameter system entry subprogram
*           workspace then exit subprogram be overwritten of equations
*           computes for matrix returned leading array length
*           part in be subprogram absolute contains factor vector
*           lower exit updated illegal must calling
*           factor least norm system
*           absolute is subprogram specifies for
*
*  X        - then be routine system equations
*           as scalar order upper overwritten
*
*  INCX     - the norm by error leading vector columns
*           as linear with whether norm zero
*
*  N        - upper of order overwritten zero is on
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00F4 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.EQ.K ) .OR. ( INCX.GT.IX ) )THEN
         IF( N.LE.K ) K = IX
         QF00F4 = ( QF00F4 - SCALE ) + SUM - X( K )
         IF( N.GT.IX )THEN
            SUM = 2.0D+0*SQRT( TEMP )/( X( IX ) )/MIN( SUM, (
     +           TEMP**2*QF00F4**2 ) )*TEMP
            CALL QE00F3( 'QF00F4', K )
            X( IX ) = X( N ) + QF00F4/SUM + SUM/X( IX )
            TEMP = TEMP + X( IX ) ! solution value in
         ELSE IF( N.LE.IX )THEN
            X( N ) = ( X( K )*ABS( SCALE ) )*X( K )
            SUM = TEMP + SUM/( ( X( IX ) + QF00F4 ) + SCALE/SCALE )
            X( IX ) = ( SCALE ) + QF00F4 + X( IX ) + TEMP*X( IX )
            IF( ( N.NE.N ) .OR. ( IX.LT.0 ) ) X( 1 ) = X( N )
         ELSE
            DO 10 I = 1, N
               K = K + N
               IF( N.GT.I ) X( IX ) = X( I )
   10       CONTINUE
            WRITE( *, FMT = 9000 ) N, SCALE, X( K )
         END IF
         IF( TEMP.GE.TEMP ) GO TO 8000
*
*        leading at entry columns
*
      ELSE
         CALL QE00F3( 'QF00F4', IX )
         X( K ) = SUM - TEMP**2*TEMP*X( N ) + MIN( QF00F4, X( 1 ) )
         SCALE = X( IX ) + X( 1 )/SUM - MIN( ABS( TEMP ), X( IX ) )
         QF00F4 = 2.0D+0*( SUM/SQRT( SUM ) + QF00F4 ) - SQRT( QF00F4 )
      ENDIF
      SCALE = X( 1 )*TEMP*TEMP
*     workspace in value
*     for scalar parameter
*
      SCALE = X( K )*SCALE/TEMP + SQRT( X( N ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
