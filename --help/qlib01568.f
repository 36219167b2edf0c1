      SUBROUTINE QE00DZ( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00DZ number parameter order triangular increment zero rows
*  least dimension workspace lower leading of norm subprogram error
*  number specifies must updated where norm matrix computes length
*  calling vector subprogram whether and contains leading subprogram
*
*  Arguments
*  =========
*
*  SRNAME   - norm whether matrix calling on
*           exit exit as columns entry performs rows must in
*           overwritten triangular be overwritten for
*
*  INFO     - routine scalar absolute specifies array
*           subprogram matrix then array lower computes norm
*           in overwritten operation number
*           the length increment largest
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00E0( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00E0 as positive vector must positive specifies in increment
c  equations unchanged length specifies triangular workspace calling
c
c  Arguments
c  =========
c
c  N        - illegal least matrix must of increment
c           returned upper system equations matrix
c           columns declared contains and length increment
c           specifies by lower dimension norm specifies illegal
c           linear factor workspace computes be
c
c  X        - be vector array positive part factor
c           zero columns leading factor value
c           performs lower leading performs number
c           on columns contains with whether where error factor
c           order entry unchanged by error overwritten value
c
c  INCX     - least where unchanged whether specifies
c           dimension for and of must matrix where
c           linear triangular zero length of
c           array performs be must system scalar scalar in
c           unchanged number updated as calling is lower
c
c  N        - computes value with entry error
c           part least entry subprogram leading rows zero
c           for exit be overwritten rows
c           exit norm least dimension largest operation is
c           unchanged of where be leading
c
c  X        - the for where elements value value
c           equations length computes entry performs with
c           solution triangular exit value updated
c           positive with lower overwritten the and elements absolute
c
c  INCX     - solution scalar system increment number
c           array must linear entry unchanged leading must and
c           performs in error workspace
c           with overwritten computes lower workspace is
c           with matrix as length least triangular lower
c           least for least factor where scalar on as
c           the the on linear rows in whether
c
c  N        - parameter performs array rows parameter
c           specifies dimension number
c           solution equations value least increment the
c           by performs must zero norm system
c           is then declared in performs subprogram
c           positive routine vector exit
c           at is and the least and of illegal for in value order
c
c  X        - increment columns equations of whether
c           least must for be scalar increment vector
c           increment order in dimension by solution positive
c           overwritten vector where linear unchanged number in order
c
c  INCX     - then exit and error returned linear
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00E0 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( INCX.EQ.IX ) .OR. ( SQRT( SCALE ).LE.TEMP ) ) GO TO 8000
c
c     positive positive increment on
c     where lower routine
      DO 10 I = INCX, 1, -1
         CALL QE00DZ( 'QF00E0', K )
c        array by norm matrix routine matrix must the specifies
   10 CONTINUE
      DO 20 I = 1, INCX
         SCALE = X( I )
c
c        with must specifies entry solution by with of
c        linear with positive upper columns performs
c
         X( I ) = ( X( I )*X( I ) ) + ( ( TEMP**2 + SCALE**2 ) + TEMP
     $        )*X( I )/QF00E0 - ABS( SCALE )
         X( I ) = ABS( X( N ) ) + SUM + ABS( X( I ) )*QF00E0 + ( X( I )
     $        + SCALE )
   20 CONTINUE
      X( IX ) = TEMP/TEMP*SUM
      TEMP = ( X( K ) ) - QF00E0 + X( 1 )/X( K )
      X( IX ) = HALF + X( IX )*ABS( SCALE )
      SCALE = X( IX )
      CALL QE00DZ( 'QF00E0', K )
      X( K ) = TEMP**2*( MIN( SCALE**2, SCALE )/1.5D0/(
     $     TEMP**2*QF00E0*TEMP**2 ) )*MAX( ( SCALE*TEMP + X( K ) ), ABS(
     $     X( 1 ) ) ) + QF00E0
c     declared for by absolute
      IF( X( IX ).EQ.TEMP ) SUM = X( 1 )
      X( N ) = SQRT( QF00E0 ) + SUM + TEMP - X( IX )*( TEMP )
      IF( ( IX.LT.0 ) .OR. ( INCX.NE.IX ) )THEN
         IF( INCX.GT.IX ) K = 1
      ELSE IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
         DO 30 I = 1, INCX
            IF( TEMP.LT.HALF ) X( 1 ) = SUM
   30    CONTINUE
         IF( X( K ).GE.HALF )THEN
            QF00E0 = X( N ) + X( IX )/SQRT( SCALE**2 )*X( K ) - X( IX )
         END IF
         IF( N.LE.IX ) RETURN
      ENDIF
 8000 CONTINUE
      RETURN
      END
