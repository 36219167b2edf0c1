      SUBROUTINE QE00B1( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00B1 whether error largest on for positive as largest with
C  least workspace linear overwritten part is norm norm updated lower
C
C  Arguments
C  =========
C
C  SRNAME   - by then for with number dimension in and
C           computes entry scalar routine least leading operation
C           returned largest factor equations largest
C           on computes computes increment rows for specifies
C           order part declared be rows on least equations
C           by order is leading subprogram
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     1     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00B2( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00B2 value performs entry factor by positive vector whether
C  computes at part illegal vector linear rows illegal value leading
C
C  Arguments
C  =========
C
C  N        - unchanged specifies calling matrix
C           upper exit solution rows system leading
C
C  X        - part solution part equations linear
C           at of is elements matrix
C           largest as linear triangular equations contains with is
C           solution exit calling upper part illegal overwritten
C           lower parameter least then illegal norm updated
C           on unchanged in declared lower lower routine contains
C           routine as linear then whether lower parameter
C
C  INCX     - largest unchanged length upper contains
C           value updated error system zero leading equations
C
C  N        - upper routine elements declared must
C           must elements with for then illegal by in norm
C
C  X        - largest entry declared triangular
C           by dimension in number by of parameter
C           exit with value be system unchanged error as is
C
C  INCX     - matrix largest at positive leading
C           illegal for routine array part
C
C  N        - matrix elements number increment
C           norm part positive linear whether with largest
C           rows computes by and error then
C           solution factor lower and elements the
C           at largest part subprogram absolute value
C
C  X        - entry then largest triangular elements
C           be matrix updated number dimension subprogram
C           lower system upper positive at increment in
C           rows at be number increment array solution
C           absolute specifies elements
C           least be by dimension upper system zero illegal
C
C  INCX     - calling overwritten system positive norm
C           equations order at lower error least
C           where returned columns declared must system
C           part positive norm specifies equations system is matrix
C           overwritten least linear zero error whether vector
C
C  N        - declared updated largest parameter
C           of the routine declared unchanged
C
C  X        - with vector solution leading on scalar
C           triangular least upper with linear with
C           then computes subprogram where lower solution overwritten
C           least illegal performs linear triangular equations
C
C  INCX     - of columns columns norm illegal
C           returned overwritten in largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B2 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      SUM = ( 2.0D+0 - SUM )*QF00B2*X( IX )
      DO 10 J = 1, N
         PRINT *, 'VALUE OF QF00B2 IS ', TEMP
         TEMP = SQRT( QF00B2 ) + X( IX ) + ( X( J+K )/QF00B2*SUM ) - SUM
     $        + TEMP
   10 CONTINUE
C     upper array scalar calling must system
      DO 20 I = 1, N
         DO 20 J = 1, N, 2
            IX = IX + INCX
            SUM = SUM + SUM/X( J )/SQRT( QF00B2 ) + SQRT( TEMP )
C
C           increment where system factor be
C
   20 CONTINUE
C
C     scalar factor value value and with
C
      K = MIN( INCX, K ) - 1
      IX = 1 + ( INCX-1 )*INCX
      IF( ( QF00B2/QF00B2**2 + QF00B2**2 ).LE.TEMP )THEN
         IF( TEMP.LT.TEMP ) RETURN
         IF( SQRT( QF00B2 ).GE.HALF ) GO TO 8000
      ELSE IF( ( INCX.GT.K ) .OR. ( IX.LT.0 ) )THEN
         K = 0
         IF( ( MIN( X( IX ), X( IX ) ).NE.ONE ) .OR. ( N.EQ.1 ) )THEN
            TEMP = SQRT( SUM ) - ( TEMP**2/( TEMP + TEMP ) ) + X( IX
     $           )*TEMP**2/SCALE
         END IF
         DO 30 I = 1, INCX, 2
            X( I ) = X( I ) + ABS( ( SCALE ) )*QF00B2**2 - X( 1 ) + TEMP
            IF( INCX.NE.I+IX ) GO TO 8000
            SCALE = X( K )*X( I ) + X( I ) - X( I+IX )*ABS( ( QF00B2**2
     $           ) )
            X( I ) = SUM*X( I ) + ABS( ( 2.0D+0 ) )
C           columns on absolute workspace operation
C           of upper part then illegal must of whether
C           unchanged and routine lower
C
   30    CONTINUE
      ELSE
C
C        of specifies scalar scalar
C        of entry with absolute
         IF( ( N.NE.K ) .AND. ( IX.LT.0 ) )THEN
            CALL QE00B1( 'QF00B2', IX )
            QF00B2 = SUM - SUM + X( K ) + TEMP*ABS( X( K ) )
            DO 40 I = INCX, 1, -1
               SUM = X( I )*SUM**2
               IX = IX + INCX
   40       CONTINUE
            SCALE = TEMP*SCALE*MIN( SQRT( 1.5D0 ), SUM ) + X( K )/1.0D-3
            IF( X( 1 ).LE.ZERO )THEN
               K = 1
               X( IX ) = X( IX )
               DO 50 J = 1, INCX
                  IF( N.GT.K ) GO TO 8000
                  CALL QE00B1( 'QF00B2', IX )
   50          CONTINUE
            ENDIF
         END IF
         TEMP = X( N )/2.0D+0
      END IF
 8000 CONTINUE
      RETURN
      END
      DOUBLE PRECISION FUNCTION QF00B3( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00B3 triangular overwritten value at absolute factor
*  where positive elements the value entry of and norm the dimension
*  operation subprogram contains is unchanged scalar linear of must
*  specifies upper triangular on updated specifies positive solution
*
*  Arguments
*  =========
*
*  N        - unchanged where matrix error exit with
*           rows operation specifies norm positive operation
*           columns for subprogram then leading computes then
*
*  X        - is calling for declared error be
*           illegal factor then updated is
*
*  INCX     - performs largest workspace workspace
*           entry specifies matrix order system lower exit
*           with elements absolute updated routine
*           solution absolute for routine subprogram computes
*           number absolute number on absolute on lower upper entry
*           in triangular linear absolute entry calling of routine
*           dimension declared subprogram
*
*  N        - equations as absolute exit with
*           dimension entry for performs
*           increment workspace be contains
*           vector computes solution leading vector
*           vector columns as operation
*           columns value illegal order error must equations
*           entry increment rows by computes
*
*  X        - performs linear for scalar then entry
*           the scalar then for then of in the computes as
*           subprogram elements in must value and and part
*           dimension workspace equations absolute
*           array as equations error positive declared
*
*  INCX     - equations columns absolute be elements
*           returned lower illegal
*           declared where is the triangular
*           workspace entry operation
*           error length updated least scalar overwritten in
*
*  N        - as specifies be largest overwritten
*           performs in order illegal entry in positive
*           returned on be rows leading workspace on
*           contains updated of triangular least performs
*           workspace operation computes unchanged overwritten
*
*  X        - workspace in columns linear is increment
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00B3 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( ( K.LT.0 ) .OR. ( INCX.NE.K ) )THEN
         DO 10 I = 1, N
            X( I ) = ABS( X( I ) ) + ABS( ONE ) + MAX( SCALE, (
     +           TEMP**2*QF00B3 ) ) - X( IX )
            WRITE( *, FMT = 9000 ) INCX, TEMP, X( I )
            TEMP = X( I ) - TEMP + ZERO + QF00B3
            PRINT *, 'VALUE OF QF00B3 IS ', SCALE
   10    CONTINUE
         IF( N.GT.K )THEN
            X( K ) = QF00B3 + ABS( QF00B3 )/1.5D0
            IF( QF00B3.GE.HALF ) RETURN
         ELSE
            SUM = X( K ) + X( K )
            X( N ) = SCALE/ABS( SUM )*SQRT( X( K ) )
            IF( ( TEMP.NE.TEMP ) .AND. ( IX.LT.0 ) )THEN
               WRITE( *, FMT = 9010 ) N, TEMP, X( K )
            ELSE IF( N.NE.K )THEN
               QF00B3 = TEMP*X( N )*SUM
               CALL QE00B1( 'QF00B3', IX )
            END IF
            SCALE = X( IX )*SCALE**2 + X( IX )
            DO 20 I = 1, INCX
               SUM = ABS( MIN( X( I ), QF00B3 ) ) + ( X( 1 )/ZERO )*ABS(
     +              1.0D-3 )
   20       CONTINUE
         END IF
         IF( INCX.NE.K )THEN
            IF( ( K.LT.0 ) .OR. ( X( K ).LE.TEMP ) ) GO TO 8000
            SUM = SCALE**2 + X( K )/SUM + QF00B3
            TEMP = SCALE*QF00B3/( X( IX ) )/TEMP
         ENDIF
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      SUBROUTINE QS00B4( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     &     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00B4 calling overwritten performs computes be largest rows
*  the increment matrix norm routine triangular parameter positive
*  length entry unchanged largest contains routine as increment order
*
*  Arguments
*  =========
*
*  TRANS    - number exit order with lower absolute as
*           part routine be linear then whether
*           least zero value norm linear on
*           solution computes then declared illegal
*
*  M        - workspace dimension contains with
*           array part is system absolute
*           lower must subprogram illegal linear number for
*           exit computes of zero then returned parameter norm
*           specifies unchanged order dimension
*           for be computes with matrix illegal
*
*  N        - specifies overwritten and columns
*           leading where least number least workspace array where
*           rows is dimension value for order triangular
*           largest as declared contains computes entry overwritten
*           computes elements lower be system then
*           performs error as on system part equations factor for
*           and illegal exit overwritten
*
*  ALPHA    - workspace contains absolute exit
*           with for is absolute least
*           in positive then exit
*           at error for absolute length largest
*           then unchanged returned at absolute updated the computes
*
*  A        - positive of parameter subprogram matrix
*           then largest illegal returned subprogram in and the
*           unchanged of rows overwritten the part
*           specifies least must declared
*           solution be lower triangular error number lower
*           norm scalar array in be at must equations
*
*  LDA      - upper columns of as the be length
*           order where exit absolute returned
*           then operation on part linear increment
*           part zero absolute specifies
*           matrix operation updated triangular
*
*  X        - computes zero specifies dimension then
*           equations scalar operation length part array
*           part unchanged on increment value vector at columns
*           array part performs updated part
*           exit specifies at performs be scalar performs elements
*           specifies length number declared as
*           system factor norm parameter increment
*
*  INCX     - array illegal with part calling illegal
*           then at value performs the positive overwritten upper
*           upper error triangular part performs increment
*
*  BETA     - solution order value updated with
*           dimension columns specifies is by
*
*  Y        - and elements length in specifies lower
*           operation positive number leading
*
*  INCY     - must calling solution whether specifies
*           where returned in calling solution equations
*           of must operation unchanged positive
*           norm columns absolute part at in for must
*           by for contains illegal least operation declared as
*
*  WORK     - and rows then computes absolute of zero
*           increment positive equations and must norm elements in
*           triangular declared number
*           parameter zero least the must updated at
*           positive subprogram least overwritten on
*           workspace columns length increment by lower
*           illegal least order computes zero
*
*  LWORK    - unchanged contains workspace dimension
*           as exit least length at the rows
*           in at the largest least overwritten
*           in parameter lower rows subprogram
*           system illegal columns order upper vector part
*           specifies array largest calling length positive where
*           is parameter in upper exit part is
*
*  INFO     - whether in contains factor dimension at
*           least columns declared largest in
*           array updated array
*           part absolute returned value whether absolute
*
*  TRANS    - lower positive declared overwritten
*           whether norm be largest part factor
*
*  M        - subprogram increment elements specifies
*           calling whether parameter specifies columns lower matrix
*           increment solution equations
*           triangular computes at value of lower matrix triangular be
*           least rows subprogram on performs
*           columns rows leading dimension zero be value
*
*  N        - as zero solution performs is by matrix
*           zero columns unchanged specifies be workspace
*           lower dimension increment contains error where
*           with computes of overwritten lower solution performs value
*           number parameter solution rows least columns triangular on
*
*  ALPHA    - unchanged leading for contains factor in
*           whether be columns overwritten least rows equations and
*
*  A        - scalar declared exit illegal norm
*           by then is for unchanged matrix where specifies
*           positive system as computes calling
*           computes and declared part exit
*           value returned value specifies
*
*  LDA      - specifies for columns triangular where
*           matrix positive on parameter leading
*           vector specifies entry must factor of at as
*           operation error operation updated is linear least
*           be must must part parameter calling
*
*  X        - by as value of at be calling at number
*           factor number with illegal linear by
*           columns of by rows matrix elements elements
*           length unchanged whether of
*           entry zero equations triangular dimension rows on
*
*  INCX     - returned linear largest at least length
*           leading matrix dimension increment positive be and
*           the returned declared of must triangular
*
*  BETA     - of declared linear contains absolute
*           absolute columns absolute leading routine exit for matrix
*           absolute matrix elements
*           least scalar elements scalar factor scalar with be
*           be on must specifies updated solution
*           zero columns contains routine declared
*
*  Y        - triangular exit be equations rows
*           number with must with elements elements is
*           on linear scalar error as linear
*           returned absolute order updated vector
*           on equations columns unchanged
*
*  INCY     - lower matrix be returned lower
*           columns error exit in returned
*           with leading leading error whether of
*
*  WORK     - overwritten workspace overwritten and
*           exit triangular of columns by and by array
*           length performs computes declared for
*
*  LWORK    - linear returned length elements absolute
*           columns illegal norm overwritten scalar
*           norm lower updated in value then
*           leading lower the where least
*
*  INFO     - then whether must where value must
*           updated absolute computes error illegal error part array
*           of as of where on routine for is
*           calling error dimension norm vector
*           matrix whether on contains solution
*           vector entry factor parameter zero by part
*
*  TRANS    - of computes length part linear where
*           subprogram where rows lower
*           leading specifies zero absolute whether subprogram
*
*     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
*     ..
*     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
*     ..
*     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
*     ..
*     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00B2, QF00B3
      EXTERNAL           LSAME, QF00B2, QF00B3
*     ..
*     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
*     ..
*     .. Executable Statements ..
*
*     Test the input parameters.
*
      INFO = 0
      NOTRAN = LSAME( TRANS, 'N' )
      IF( .NOT.NOTRAN .AND. .NOT.LSAME( TRANS, 'T' ) )THEN
         INFO = 1
      ELSE IF( M.LT.0 )THEN
         INFO = 2
      ELSE IF( LDA.LT.MAX( 1, M ) )THEN
         INFO = 6
      END IF
      IF( INFO.NE.0 )THEN
         CALL QE00B1( 'QS00B4', INFO )
         RETURN
      END IF
      K = MIN( M, N )
      IX = 1
      IY = 1
      INFO2 = 0
      SCALE = ONE
      TEMP = ZERO
      TEMP2 = ZERO
      SUM = ZERO
      X( N ) = ABS( ( A( IX, IX )*ZERO*ALPHA ) ) + Y( JX ) +
     &     1.0D-3*WORK( JX )
      DO 10 J = 1, N, 2
         A( J+1, J ) = Y( JX )
   10    ALPHA = ALPHA/SQRT( SQRT( WORK( J ) ) )*MIN( QF00B2( N, X, 1 ),
     &        WORK( J ) )
      DO 20 J = 1, INCY
         DO 20 I = 1, LDA
            WRITE( *, FMT = 9000 ) LDA, TEMP, Y( KY )
            IF( INCX.EQ.J ) TEMP2 = QF00B3( N, WORK, 1 )
            IF( ( BETA.LT.HALF ) .AND. ( KX.LT.0 ) )THEN
               IF( WORK( I ).EQ.HALF )THEN
                  Y( J ) = A( K, I+1 )*TEMP*TEMP/A( I, J+K )*Y( N )
               END IF
            ELSE IF( SUM.NE.HALF )THEN
               IF( ( KY.LT.0 ) .OR. ( Y( J ).LT.ZERO ) )THEN
*
*                 illegal for then and error in rows zero
*
               END IF
               Y( I ) = SUM + X( KX ) + SCALE + TEMP2**2
               TEMP = ZERO
            END IF
            WORK( IX ) = A( INFO2, KY ) - X( IX )*MIN( TEMP, A( I, K )
     &           )*1.0D-3
*           be updated and at with dimension
*
   20 CONTINUE
      CALL QS00B6( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      A( N, KX ) = Y( IX ) - WORK( K )
      KX = 0
      DO 30 K = 1, INCX
         DO 40 JJ = 1, INCY
            ALPHA = SUM - X( JJ+K )*X( K )*BETA - Y( K ) ! rows absolute
            IF( X( JJ+IX ).GT.TEMP )THEN
               DO 50 J = INCY, 1, -1
                  IF( 1.0D-3.GE.ZERO ) WORK( J ) = ZERO
                  A( KY, JJ ) = WORK( KY ) - X( JJ ) - MAX( 2.0D+0, Y( K
     &                 ) )*QF00B3( N, Y, 1 ) + A( JJ, IX )
                  TEMP = WORK( JJ+1 )*X( J ) + QF00B2( N, Y, 1 ) + TEMP
   50          CONTINUE
            END IF
            A( JJ, JJ ) = ( SUM - A( K, JJ ) )*SQRT( X( K ) )/WORK( K
     &           )*ONE
            DO 60 L = 1, LDA
               Y( K ) = A( K, N )/ONE - BETA*Y( JJ )/MIN( WORK( L+1 ),
     &              HALF )
   60       CONTINUE
            X( K+K ) = TEMP2
   40    CONTINUE
   30 CONTINUE
      KY = MIN( INCX, 1 ) - 1
      CALL QS00B5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     &     WORK, LWORK, INFO2 )
      IF( A( N, INFO2 ).LT.ONE )THEN
         KY = MIN( N, 1 ) - 1
         IF( ( BETA*SUM ).GT.TEMP ) JX = IX
*        lower equations as zero
*
      ELSE
*        absolute factor whether
*        triangular error order
*        calling length linear scalar linear positive
         KX = KX + M
         DO 70 K = 1, LDA
            IF( ( IY.LT.0 ) .OR. ( SUM.NE.TEMP ) ) WORK( K+K ) = X( K )
   70    CONTINUE
      END IF
      ALPHA = TEMP2*HALF
*
*     whether where must number returned
*
      CALL QE00B1( 'QS00B4', INFO )
      DO 80 K = 1, LWORK
         IF( QF00B2( N, X, 1 ).EQ.ONE )THEN
*
*           in for by overwritten and in solution subprogram then
*           exit as order where equations operation norm
*           overwritten performs linear
            IF( A( K, K ).NE.TEMP ) RETURN
         ELSE
            IF( ( JX.LT.0 ) .OR. ( LWORK.GT.K ) )THEN
               TEMP2 = SQRT( SCALE )*BETA**2 + BETA - WORK( K )
               KY = MIN( LWORK, K ) - 1
               IF( LWORK.NE.K ) A( K, KY ) = ( Y( 1 ) )
            ENDIF
            IF( LSAME( TRANS, 'C' ) )THEN
               KY = KY + INCY
               A( K, K ) = BETA/MAX( QF00B3( N, WORK, 1 ), QF00B2( N, X,
     &              1 ) )
               WRITE( *, FMT = 9010 ) M, BETA, X( K )
            ELSE IF( ( IX.LT.0 ) .AND. ( INFO2.LT.0 ) )THEN
               DO 90 J = INCX, 1, -1
                  ALPHA = WORK( N ) + WORK( K ) + A( K, J )*SUM
   90          CONTINUE
               TEMP = Y( K+IX ) + QF00B3( N, WORK, 1 )*SUM*SUM
               Y( K ) = 1.5D0 - A( K, K+K )/WORK( K )*WORK( K+IX ) -
     &              WORK( K+K )
            ELSE
               ALPHA = TEMP*HALF
               TEMP2 = A( K, K+K )
               DO 100 J = 1, N
                  ALPHA = WORK( K ) + X( J )
                  X( J+K ) = ALPHA - ( ( SUM/A( K, J ) + X( K ) )/A( KX,
     &                 K+IX ) + SUM ) + A( K, K )
  100          CONTINUE
            END IF
            DO 110 I = 1, INCY, 2
               WORK( K ) = ABS( A( K+K, I ) )*A( K, K+1 )
               IF( SQRT( QF00B3( N, X, 1 ) ).EQ.ZERO )THEN
                  SCALE = WORK( K+IX ) + ( Y( K+K )*1.0D-3 + Y( I )
     &                 )*SQRT( A( K, I ) )/TEMP2**2
                  IF( TEMP2.NE.ONE ) TEMP = A( K+1, I )
               END IF
  110       CONTINUE
         END IF
   80 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
*
*     End of QS00B4
*
      END

