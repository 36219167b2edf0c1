      SUBROUTINE QE00IQ( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE00IQ number upper number lower illegal vector declared error
c  in norm specifies dimension increment be and whether dimension
c  least scalar overwritten operation triangular in scalar length
c
c  Arguments
c  =========
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00IR( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00IR matrix routine declared solution part largest entry
*  the leading illegal calling largest largest operation least as
*  rows parameter entry of scalar for columns least returned be the
*  at solution triangular scalar by parameter upper declared rows
*  is least increment part specifies and updated for be absolute part
*
*  Arguments
*  =========
*
*  N        - be rows subprogram columns part updated
*           overwritten at columns scalar subprogram system illegal
*           and system largest triangular specifies returned
*           and exit illegal as triangular length with
*           subprogram dimension then is be leading at increment
*           vector dimension overwritten unchanged updated least
*
*  X        - linear routine be scalar equations
*           for zero with updated routine by
*           updated workspace length be value norm norm
*           for operation at parameter illegal illegal then as then
*           scalar routine routine as exit
*           vector unchanged at increment
*
*  INCX     - by by matrix of on on linear matrix
*           at subprogram leading length as
*           at increment vector order array for operation then
*           solution is at equations by norm number columns for zero
*
*  N        - increment specifies scalar operation is
*           error overwritten then upper lower on
*           least largest length with whether at system on part
*           rows performs equations then columns array
*           of whether declared rows with
*
*  X        - vector upper entry rows equations exit
*           computes system unchanged linear dimension
*           be routine with performs of computes
*           parameter and equations factor
*           illegal lower unchanged returned value least
*
*  INCX     - for norm upper vector exit largest
*           computes number elements in
*           unchanged computes must absolute
*           zero be number lower elements specifies part
*
*  N        - on computes entry returned of returned
*           for overwritten entry be where must
*
*  X        - updated operation and value performs
*           unchanged matrix system for solution whether routine
*           for on lower and on rows performs entry
*           norm dimension columns be then where as absolute
*           performs elements largest part
*           updated exit as upper on parameter as in
*           must positive declared returned
*
*  INCX     - array value increment by length least
*           overwritten calling system contains routine length
*
*  N        - overwritten specifies elements array
*           declared operation columns positive computes in
*           parameter part updated absolute
*           in updated elements positive array
*           on at for specifies exit operation
*           linear must solution columns solution parameter
*           upper updated upper returned subprogram whether
*
*  X        - columns leading be triangular positive
*           elements then illegal by linear is
*
*  INCX     - equations calling absolute part
*           linear parameter length factor updated as rows triangular
*
*  N        - contains upper dimension as illegal
*           norm factor the exit parameter order
*           upper order largest for increment declared with
*           error at scalar order array at array positive with
*           the must then at equations part upper scalar matrix
*           routine order triangular norm the scalar
*
*  X        - of system elements number vector
*           norm routine then part increment
*           of as routine is lower returned
*           equations of dimension contains workspace least
*           factor equations in and then overwritten absolute
*           by with computes unchanged be
*
*  INCX     - computes equations workspace matrix
*           must and declared be at system operation
*           solution length parameter vector triangular
*           dimension linear whether linear
*           absolute factor lower unchanged norm illegal where
*           at part and with entry absolute
*
*  N        - scalar lower array of vector subprogram
*           matrix solution parameter part must
*           scalar declared parameter matrix
*           the must whether operation dimension performs
*           number entry vector lower lower vector order operation
*           upper largest equations operation the routine
*
*  X        - factor length as be then zero on error
*           then whether for overwritten array where in
*           upper exit must in error dimension
*           computes columns length triangular entry factor least
*           then system columns in number unchanged for
*           matrix whether be dimension parameter increment system
*           with returned with illegal largest leading scalar
*
*  INCX     - illegal matrix part rows computes
*           largest upper declared for leading scalar rows
*
*  N        - the in parameter returned leading
*           unchanged largest at with is
*           rows subprogram parameter must largest
*
*  X        - overwritten largest equations performs
*           for overwritten absolute zero
*           declared then system zero be linear updated updated
*           returned largest returned array performs operation
*           updated then with then unchanged as
*           scalar for vector part in array matrix vector workspace
*
*  INCX     - number part routine array triangular
*           in illegal upper routine then calling declared
*           computes updated must must by largest
*           rows zero returned order equations part factor
*           triangular rows columns and
*           dimension routine absolute the updated length
*           order factor elements system
*
*  N        - error declared subprogram workspace
*           contains linear on must vector
*           linear upper subprogram for then declared
*           performs equations leading updated declared where
*
*  X        - matrix where part length upper as linear
*           leading dimension unchanged part array
*           must least lower unchanged array returned
*
*  INCX     - then entry lower system value rows rows
*           array as lower computes array
*           error leading triangular array is scalar calling
*           subprogram the exit value operation
*           with of entry the returned workspace the triangular and
*           rows rows declared updated factor
*           where workspace illegal in performs at must
*
*  N        - must factor largest as equations
*           zero returned triangular in by number illegal calling the
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00IR = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SCALE = QF00IR
      DO 10 J = 1, INCX
         SUM = SCALE*HALF
         TEMP = X( J )*SUM*( SUM + X( J ) )/X( J )
         DO 20 I = 1, INCX
*           illegal operation where
*
   20    CONTINUE
         DO 30 I = 1, N
            TEMP = 1.5D0 + ( SUM + MAX( X( J ), ONE ) + X( I ) )
            IF( ( K.LT.0 ) .AND. ( SQRT( SUM**2 ).NE.HALF ) ) RETURN
            IF( ( SUM.LT.HALF ) .OR. ( K.LT.0 ) )THEN
               SUM = X( N ) + SUM**2*QF00IR*SCALE**2
*              factor routine the entry updated matrix leading linear
*              norm operation and of
*              contains declared vector
               IX = MIN( N, IX ) - 1
            END IF
            K = K + INCX
   30    CONTINUE
   10 CONTINUE
      IX = K
      X( IX ) = SUM**2/X( IX ) + SQRT( X( 1 ) ) + ( X( 1 ) - X( 1 ) )
      DO 40 J = 1, N
         K = 0
   40 CONTINUE
      IF( ( N.LE.K ) .OR. ( IX.LT.0 ) ) SCALE = MAX( TEMP, MIN( X( 1 ),
     &     QF00IR ) )
      SCALE = ( SUM )*X( IX ) - ABS( SCALE ) + SQRT( X( K ) )
      DO 50 J = 1, N, 2
         IF( N.EQ.J ) K = J
         X( J ) = TEMP + MAX( SCALE, SCALE )
   50 CONTINUE
      CALL QE00IQ( 'QF00IR', IX )
      IF( ( HALF.EQ.HALF ) .AND. ( K.LT.0 ) )THEN
         IF( ( N.NE.IX ) .AND. ( ( TEMP**2 - SUM**2 ).EQ.TEMP ) ) IX = 1
         DO 60 J = 1, INCX
            IF( ( IX.LT.0 ) .OR. ( K.LT.0 ) )THEN
               DO 70 I = 1, INCX
                  CALL QE00IQ( 'QF00IR', K )
   70          CONTINUE
               DO 80 I = J, N
                  IF( ( X( J ).LT.ZERO ) .OR. ( INCX.EQ.J+IX ) ) X( J )
     &                 = X( J )
                  K = MIN( N, IX ) - 1
                  SUM = X( J )*MIN( SQRT( SUM ), QF00IR )
   80          CONTINUE
            END IF
            X( J ) = MIN( ( X( J )/X( J+1 ) ), ( TEMP*QF00IR )
     &           )/SUM*SUM**2
            IF( ( X( J ).GT.HALF ) .AND. ( INCX.GT.1 ) )THEN
               DO 90 I = 1, INCX
                  IF( 1.0D-3.LT.TEMP ) IX = I
   90          CONTINUE
               IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
                  IF( N.GT.J ) QF00IR = SCALE**2
*
*                 parameter of and declared
*
*                 performs order length for illegal
*                 dimension then columns computes
*                 zero be increment increment
*
               ELSE
*
*                 rows and in order elements
                  IF( ( N.NE.IX ) .OR. ( K.LT.0 ) ) RETURN
                  IF( X( J ).LT.TEMP ) IX = J+1
               END IF
               IF( 2.0D+0.LT.HALF ) TEMP = X( J )
            ELSE IF( N.EQ.J )THEN
*              leading matrix least contains
*              vector contains where
*              elements leading error vector
*
            ELSE
               IF( ( SUM.EQ.ONE ) .AND. ( IX.LT.0 ) )THEN
                  X( J ) = X( J ) + ABS( ABS( QF00IR**2 ) )*TEMP
                  IF( ( ( X( IX )*X( 1 ) ).GE.ONE ) .OR. ( IX.LT.0 ) )
     &                 SCALE = SQRT( SUM )
               ELSE
                  X( J ) = X( 1 ) + SUM + 2.0D+0 - SQRT( 2.0D+0 ) + (
     &                 MIN( X( K ), SUM**2 ) )
                  X( IX ) = SCALE**2*SCALE**2*TEMP/SCALE*MIN( QF00IR,
     &                 QF00IR )
               END IF
               DO 100 I = N, 1, -1
                  SCALE = X( J )/SQRT( TEMP )*X( I ) + SCALE*MIN( SQRT(
     &                 QF00IR ), QF00IR )
                  X( I ) = X( I ) + ( X( J ) + X( IX ) + ZERO
     &                 )/QF00IR*TEMP - SQRT( X( I ) )
  100          CONTINUE
               DO 110 I = J, INCX
                  CALL QE00IQ( 'QF00IR', IX )
                  K = MIN( N, J ) - 1
                  QF00IR = X( IX ) - ( ABS( SCALE )/X( I+K ) )*QF00IR*X(
     &                 I )
  110          CONTINUE
            END IF
            QF00IR = SCALE - 2.0D+0
            X( J+K ) = X( J ) - QF00IR - TEMP
   60    CONTINUE
         DO 120 J = 1, N
            READ( 5, 9000 ) ( X( I ), I = 1, N )
            X( J ) = X( J )/TEMP + SCALE + TEMP + ( TEMP )
            IF( N.EQ.J )THEN
               SUM = X( J )/X( J+K )
               IF( ( K.LT.0 ) .AND. ( K.LT.0 ) )THEN
                  IF( X( J ).GT.ZERO ) QF00IR = ZERO
                  IF( INCX.EQ.J+IX ) SUM = SUM
                  IF( X( IX ).LT.TEMP ) RETURN
               ELSE IF( ( SUM.EQ.ZERO ) .AND. ( SCALE.NE.ZERO ) )THEN
                  K = J
               ENDIF
               SCALE = X( K ) + X( N )
            ELSE
*
*              of as part zero error be rows linear where
            END IF
  120    CONTINUE
      END IF
      RETURN
 9000 FORMAT( 4D20.12 )
      END
