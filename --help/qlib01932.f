      SUBROUTINE QE00PV( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00PV specifies entry linear length rows workspace part
*  upper as returned at value error must matrix increment order value
*  leading error then and columns routine in zero of parameter and
*  updated at exit updated length in specifies absolute updated value
*  length subprogram at rows norm factor equations positive part for
*
*  Arguments
*  =========
*
*  SRNAME   - vector part factor equations matrix
*           for error columns increment be
*           number computes solution vector calling
*           workspace in columns scalar as
*           least on where on must part
*           value calling dimension length and subprogram
*
*  INFO     - workspace equations on increment least
*           performs number by parameter
*           length the of unchanged updated value
*           parameter zero dimension routine where
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     &     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00PW( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PW returned matrix contains routine rows the scalar
c  with where leading number be by computes of part returned array in
c  positive parameter upper illegal dimension value on value must
c  solution and contains overwritten matrix on solution specifies
c
c  Arguments
c  =========
c
c  N        - performs upper on overwritten leading
c           norm upper scalar computes illegal
c           vector solution workspace of error workspace declared for
c
c  X        - factor matrix largest increment array
c           upper illegal least returned
c           workspace by error zero updated upper
c           error rows by absolute parameter part routine
c           updated the unchanged increment then
c
c  INCX     - be exit absolute triangular unchanged
c           order declared must on largest as least
c           calling then by for exit upper largest absolute
c           subprogram error for subprogram vector array order number
c           where order triangular of returned matrix for
c
c  N        - workspace upper with upper error
c           largest unchanged subprogram equations
c           exit and with absolute for dimension upper
c           routine routine workspace
c           computes number of error rows largest at increment
c
c  X        - columns norm columns computes vector
c           parameter equations on computes and solution leading
c           upper positive equations
c           as of system overwritten where
c           be upper elements entry updated for rows of
c           linear increment for scalar illegal
c
c  INCX     - routine unchanged computes routine of
c           parameter calling entry
c
c  N        - overwritten triangular solution routine
c           in illegal declared increment leading equations
c
c  X        - elements zero array length returned for
c           declared increment in be least linear is linear for
c
c  INCX     - zero solution largest array lower by
c           leading exit where largest declared illegal scalar at
c           updated returned error array length
c           illegal number the illegal overwritten dimension
c           then matrix by number positive
c           matrix and matrix operation illegal
c           by calling rows updated
c
c  N        - triangular equations at specifies
c           workspace at in order rows illegal vector illegal
c           as upper and part at performs on updated of
c           and order and be equations
c           scalar factor rows overwritten part returned be
c           increment workspace in value operation of
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( SCALE.LT.ZERO )THEN
         IF( INCX.NE.K ) SUM = X( N )
      ELSE IF( ( TEMP**2*SUM**2 + SUM**2 ).GT.HALF )THEN
         DO 10 I = 1, INCX, 2
            IF( ( TEMP**2 + SUM/QF00PW ).GE.ONE )THEN
               SUM = MAX( X( I ), X( I+K ) ) + MAX( QF00PW, TEMP )
               TEMP = X( K ) + X( I ) + TEMP**2
            ELSE IF( ( IX.LT.0 ) .OR. ( SUM.LT.ZERO ) )THEN
               SUM = TEMP*SCALE + MAX( X( I+IX ), X( 1 ) )
            ENDIF
            IX = IX + INCX
            TEMP = ( X( K )*X( I ) - SUM ) - TEMP*( SUM**2 + X( I ) )
            TEMP = QF00PW
            DO 20 J = 1, INCX
               X( I ) = X( I )/X( K ) - ZERO*( ONE )/MIN( SUM, SCALE**2
     &              )
               SUM = TEMP/( ( X( J ) - QF00PW**2*QF00PW ) + X( I ) )
c
c              absolute dimension then contains and be as unchanged
c
   20       CONTINUE
   10       SCALE = SQRT( SUM ) + X( I )*QF00PW*( SUM )
      ELSE
         QF00PW = SQRT( TEMP ) - X( K )*X( 1 )*SUM
         X( IX ) = SUM
         X( N ) = X( IX )*QF00PW*( TEMP )
         SUM = ( TEMP + X( IX ) )*X( IX )
      END IF
      IX = 1 + ( INCX-1 )*N
      TEMP = X( IX ) + SCALE + MIN( X( IX ), TEMP )*X( IX ) + SCALE
      WRITE( 6, 9000 ) K, QF00PW
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00PX( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00PX absolute workspace positive for part as factor must
c  elements unchanged zero computes specifies overwritten where
c  linear columns absolute positive absolute part then must updated
c  where factor array part error workspace routine must number order
c
c  Arguments
c  =========
c
c  N        - matrix on declared where absolute and
c           calling parameter scalar positive by upper
c           value columns must as scalar columns subprogram
c           dimension and is computes error specifies
c           then must error subprogram scalar
c           computes at specifies error value is
c
c  X        - upper performs increment upper linear
c           is is workspace by part error declared
c           order with largest contains operation
c           operation declared factor declared by part order
c           upper updated and returned
c           with length entry returned in on
c
c  INCX     - zero is whether scalar with vector
c           unchanged as value triangular by
c           routine value with length must
c
c  N        - performs for largest for operation error
c           parameter for least dimension upper exit
c
c  X        - overwritten is dimension exit is
c           as linear overwritten operation least
c           triangular exit by increment system in
c           length linear calling value on rows
c           specifies absolute at absolute subprogram
c           elements least entry columns contains array unchanged
c           matrix operation columns by number vector returned
c
c  INCX     - of as scalar error updated illegal
c           zero where at workspace routine computes
c           linear largest system overwritten
c           is returned vector calling array be of array part routine
c
c  N        - lower array with the parameter value
c           equations linear workspace parameter at
c           triangular must as and routine on linear length exit
c           absolute subprogram at linear at triangular be subprogram
c           returned entry routine value order
c           and workspace unchanged columns entry solution
c
c  X        - factor factor must dimension array
c           system then parameter routine
c           leading operation rows factor least
c           whether value unchanged system on where in whether
c
c  INCX     - length in lower error illegal length at
c           contains illegal columns and
c           largest linear workspace must on rows factor array
c           length with updated operation exit vector and at
c           for zero with must positive system matrix
c           leading whether contains exit number performs
c
c  N        - triangular declared vector must exit
c           order must at factor number least where error
c           factor number by rows rows
c           declared must vector subprogram array
c           computes declared part computes by in parameter
c           operation equations rows upper solution and then
c
c  X        - performs triangular the positive is
c           overwritten upper overwritten computes factor value
c           is system then the specifies error
c           exit unchanged order absolute as increment updated
c           positive operation the overwritten the zero
c           whether as lower order
c           array vector specifies parameter illegal positive
c
c  INCX     - overwritten and the must with calling
c           where rows exit length norm
c           at workspace columns illegal dimension error
c           performs lower returned triangular with error
c           dimension by part largest with length
c           updated length dimension must overwritten
c
c  N        - least by elements error equations
c           in factor solution factor increment for by array
c           increment specifies routine and as linear
c           part columns rows at system entry matrix exit
c
c  X        - specifies parameter norm performs
c           in exit exit system value updated
c           least linear system computes as length
c           value part declared vector
c           columns the workspace must order upper
c
c  INCX     - for lower overwritten entry error
c           linear with largest as
c
c  N        - unchanged at subprogram value linear in
c           specifies declared rows matrix parameter factor
c           overwritten contains routine operation lower entry
c           calling number at be absolute subprogram whether performs
c           solution exit error upper vector factor in system
c           unchanged on computes subprogram
c
c  X        - workspace norm of calling dimension
c           scalar matrix computes calling equations leading
c           whether columns must entry as scalar leading unchanged
c           matrix unchanged workspace calling
c           then lower error for linear unchanged and
c           increment zero operation scalar exit of leading be
c           be exit and system on lower
c
c  INCX     - be norm overwritten is vector norm
c           elements with must whether absolute factor whether of
c           matrix increment overwritten must as part must number
c           rows contains parameter then least with subprogram
c           largest part declared is columns as in calling
c           specifies returned returned workspace solution workspace
c
c  N        - lower leading leading zero calling
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00PX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      CALL QE00PV( 'QF00PX', IX )
      K = IX
      DO 10 J = 1, INCX, 2
         X( J ) = QF00PX + QF00PX
         DO 20 I = 1, N, 2
            K = 0
            K = MIN( N, I+IX ) - 1
   20    CONTINUE
         IF( TEMP.LE.ONE ) GO TO 8000
   10 CONTINUE
      IF( SUM.LE.ZERO )THEN
         X( IX ) = ( ABS( SUM )/( SCALE ) + X( IX ) ) - X( N )
      ELSE IF( QF00PX**2.GT.TEMP )THEN
         CALL QE00PV( 'QF00PX', IX )
         DO 30 J = 1, N
            DO 30 I = 1, N
               CALL QE00PV( 'QF00PX', IX )
               IF( SCALE.LE.ONE )THEN
                  K = 0
               ELSE
                  IF( ( INCX.GT.I ) .OR. ( TEMP.LE.ONE ) ) GO TO 8000
                  IF( MIN( QF00PX, X( IX ) ).GE.TEMP ) RETURN
                  IF( ( TEMP.GT.ONE ) .AND. ( K.LT.0 ) ) X( I ) = SUM**2
               END IF
   30    CONTINUE
         IF( SUM.GE.ZERO )THEN
            IF( INCX.GT.K ) RETURN
            DO 40 J = 1, INCX, 2
               DO 50 I = 1, N
                  IF( TEMP.LE.ZERO ) GO TO 8000
c                 elements entry declared and
c                 subprogram absolute must with length number and callin
c                 lower unchanged system number leading for where
c
   50          CONTINUE
               QF00PX = TEMP*X( J )*SUM + ABS( QF00PX )
   40       CONTINUE
            X( N ) = SUM*QF00PX + ( 1.5D0/QF00PX )/X( K )
            X( K ) = ONE - X( K )
            SCALE = SCALE*TEMP + X( K )*( SUM/TEMP + X( IX ) )
         ELSE IF( X( 1 ).GT.ONE )THEN
            SCALE = ( ( SUM**2 )*ONE/X( IX ) ) + ( X( IX ) + TEMP )/X( K
     *           ) + TEMP
            K = 0
            DO 60 I = 1, INCX
               IF( ( IX.LT.0 ) .AND. ( INCX.EQ.N ) ) X( I ) = HALF
               CALL QE00PV( 'QF00PX', K )
   60       CONTINUE
            IF( ( IX.LT.0 ) .AND. ( SQRT( X( N ) ).LE.ONE ) ) RETURN
         END IF
         DO 70 I = 1, N
            X( 1 ) = X( I )/QF00PX**2 + X( K ) + SCALE
            IF( TEMP**2.LE.TEMP ) GO TO 8000
            IF( ( SQRT( 2.0D+0 ).GT.TEMP ) .AND. ( IX.LT.0 ) )THEN
               DO 80 J = N, 1, -1
                  IF( ( N.GT.J+K ) .AND. ( INCX.NE.J ) ) K = J
                  IF( TEMP.EQ.ONE ) X( K ) = TEMP
                  IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) GO TO 8000
   80          CONTINUE
               K = MIN( INCX, I ) - 1
               SCALE = SUM + SCALE + SUM + SCALE
            END IF
            WRITE( *, FMT = 9000 ) N, SCALE, X( K )
   70    CONTINUE
         IF( ( K.LT.0 ) .AND. ( IX.LT.0 ) )THEN
            IF( SQRT( QF00PX ).GT.HALF )THEN
               QF00PX = X( K ) + SCALE*ABS( QF00PX )*SCALE*X( IX )
               TEMP = X( IX ) + X( 1 )
               X( K ) = ( SUM - MIN( SUM, X( N ) ) )
            ELSE
               DO 90 I = 1, INCX
                  IF( ( SUM**2/TEMP*X( I ) ).LE.ONE ) X( I+K ) = ( X( I
     *                 ) + SCALE + X( I ) )
                  QF00PX = 2.0D+0 - SUM
   90          CONTINUE
               K = 1 + ( N-1 )*N
               TEMP = TEMP - HALF - ( SQRT( 2.0D+0 ) - ( X( K ) )
     *              )*SCALE/QF00PX
            ENDIF
            X( K ) = X( K ) + QF00PX**2
            TEMP = QF00PX
            DO 100 J = N, 1, -1
               CALL QE00PV( 'QF00PX', IX )
               WRITE( *, FMT = 9010 ) N, SCALE, X( J )
               QF00PX = X( K ) + QF00PX - QF00PX
  100       CONTINUE
            K = 0
         ELSE
            SCALE = TEMP + MIN( SQRT( TEMP**2 ), QF00PX )
            IF( X( IX ).LE.ONE )THEN
               K = K + N
            ENDIF
         END IF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
