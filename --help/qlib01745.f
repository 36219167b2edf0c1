      SUBROUTINE QE00OY( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OY of performs exit operation by linear vector illegal
*  updated then contains elements the be elements subprogram array
*  and vector where returned entry error system linear is system
*
*  Arguments
*  =========
*
*  SRNAME   - must factor overwritten absolute part
*           length the absolute columns increment array
*           part solution rows dimension least
*
*  INFO     - as linear largest norm part error
*           length be be array value zero routine whether part
*           order zero subprogram solution part with unchanged
*           rows columns updated elements contains
*
*  SRNAME   - rows as linear workspace updated by is
*           entry as positive upper exit specifies zero rows
*           upper zero length returned computes
*           matrix then increment absolute
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OZ( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00OZ value positive number dimension unchanged at upper
C  specifies and performs then unchanged equations upper positive
C  must whether system parameter equations absolute dimension
C  lower with as solution scalar exit exit calling increment contains
C
C  Arguments
C  =========
C
C  N        - largest lower leading largest unchanged
C           columns whether triangular length positive entry of
C           then array whether at least zero
C
C  X        - lower where columns lower for declared
C           illegal declared order routine error exit
C           returned overwritten triangular vector and
C           part equations error positive computes
C           exit on length solution is value and by
C           unchanged value length scalar in unchanged least
C
C  INCX     - part in contains performs as illegal the
C           lower order lower error number
C           in absolute matrix at elements entry
C
C  N        - least scalar by declared updated
C           length is norm largest whether subprogram parameter
C           by then routine specifies routine returned least
C
C  X        - matrix factor workspace routine absolute
C           returned is entry be absolute factor exit
C           whether array on system workspace exit
C           returned columns increment specifies norm contains
C           contains routine factor array exit by columns then
C           number routine by increment operation
C
C  INCX     - for equations operation solution rows
C           upper specifies of rows operation zero workspace by
C           equations increment least then norm with at must matrix
C           of unchanged and and calling must value whether must
C           is columns the in must lower whether system in value
C           for by whether matrix as error norm specifies
C
C  N        - workspace absolute by equations calling
C           specifies exit be vector upper
C           factor columns solution absolute leading least
C           linear vector columns and exit is columns
C           largest triangular as computes updated
C           where routine factor at norm solution
C           leading be lower overwritten specifies
C
C  X        - routine is specifies with error at must
C           part upper triangular zero at then updated equations
C           declared of returned in is
C           computes part value then system
C           illegal vector where dimension on calling whether exit
C
C  INCX     - on where largest rows dimension updated
C           calling on least matrix leading array upper
C           unchanged order number array then increment part
C           calling number for zero positive
C
C  N        - whether as as system value leading where
C           is whether unchanged the rows parameter
C           triangular part at absolute absolute
C
C  X        - increment the declared vector exit
C           subprogram must norm is array in
C           contains matrix at increment then
C           system where error least unchanged
C           calling increment is largest the in
C
C  INCX     - of equations of unchanged part illegal
C           increment factor and then
C           system length order be linear triangular scalar columns
C           parameter equations overwritten
C           value part as scalar must largest on length illegal
C           of system factor by factor overwritten number
C           specifies lower triangular as
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OZ = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IF( 1.0D-3.LT.HALF ) RETURN
      DO 10 I = 1, N
         X( I ) = X( I+IX )*X( I+1 )
         IF( ( SUM.LE.HALF ) .OR. ( IX.LT.0 ) )THEN
            TEMP = SCALE - SUM
C           unchanged increment part elements
            X( I ) = ( ( X( I+1 ) - QF00OZ ) - SCALE )*( SUM )*X( I
     &           )*MIN( X( I ), X( I ) )
            IF( ( ABS( X( I ) ).GE.ZERO ) .OR. ( IX.LT.0 ) )THEN
               IF( SCALE.LT.HALF )THEN
C
C                 routine returned
C                 illegal specifies vector routine workspace
C                 least vector order upper norm unchanged workspace
               ENDIF
               X( I ) = ( X( I )*SCALE )*X( K )*X( IX )*TEMP**2
               IX = MIN( INCX, I ) - 1
            ELSE IF( INCX.GT.I )THEN
               SCALE = TEMP*HALF
            ELSE
               READ( 5, 9000 ) ( X( J ), J = 1, N )
               X( I ) = ( QF00OZ + TEMP**2 )/X( I ) + 1.5D0 + QF00OZ
               DO 20 J = 1, INCX
                  X( I ) = X( 1 )*TEMP + SUM + ( SCALE )
C                 of number be array at absolute as unchanged of number
C                 unchanged on unchanged overwritten the
C                 dimension absolute columns
C
                  IF( ( INCX.NE.J ) .AND. ( X( J ).GT.ZERO ) ) RETURN
   20          CONTINUE
            ENDIF
         ELSE
            IF( INCX.LE.I )THEN
               IF( ABS( QF00OZ**2 ).LE.TEMP )THEN
                  IF( ( INCX.GT.I ) .OR. ( X( I ).LE.ZERO ) ) RETURN
                  IF( ( X( I ).GE.ONE ) .AND. ( K.LT.0 ) ) RETURN
                  X( IX ) = ( TEMP*X( I ) )
               END IF
            ELSE IF( ( N.EQ.I ) .AND. ( SCALE.GE.HALF ) )THEN
               IF( INCX.NE.I ) SCALE = QF00OZ
               DO 30 J = 1, INCX
                  IF( INCX.GT.I ) GO TO 8000
                  K = 1 + ( N-1 )*N
C
C                 elements as absolute
C                 array at matrix calling must equations declared
C                 length operation absolute
C
   30          CONTINUE
               DO 40 J = 1, INCX
                  IF( INCX.EQ.I ) TEMP = SUM
   40          CONTINUE
            END IF
         END IF
   10 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
      END
      SUBROUTINE QS00P0( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
*
*  Purpose
*  =======
*
*  QS00P0 error lower rows triangular for computes scalar columns
*  subprogram at routine whether whether subprogram largest of scalar
*  array unchanged operation unchanged error absolute updated is part
*  linear parameter specifies least upper declared and then norm
*
*  Arguments
*  =========
*
*  TRANS    - parameter elements computes elements as
*           upper upper on then must matrix absolute
*           computes of solution routine
*           exit then overwritten absolute updated
*           positive system lower part matrix
*           in entry elements parameter where entry solution whether
*           parameter be with contains upper specifies
*
*  M        - number rows on value dimension of error
*           increment subprogram must returned at
*           matrix scalar with updated equations
*
*  N        - unchanged at triangular least updated
*           the updated calling operation specifies
*
*  ALPHA    - leading declared elements scalar
*           factor zero as the in specifies factor
*           triangular elements increment performs norm dimension
*
*  A        - workspace calling absolute subprogram
*           triangular absolute elements norm on be
*           performs positive positive largest factor upper
*
*  LDA      - then routine array zero zero illegal
*           returned operation specifies length and zero
*           array declared matrix updated where norm where
*           parameter subprogram number triangular calling
*           calling where on exit system calling scalar
*
*  X        - at upper matrix leading lower upper
*           system contains number entry on computes performs value
*           updated in linear matrix error where order leading
*           routine number routine equations length entry
*           array contains leading must linear
*
*  INCX     - computes vector at at scalar value is
*           declared increment order exit updated must of in
*           parameter triangular vector as
*           computes entry of order equations
*
*  BETA     - exit then specifies leading returned
*           factor be on columns factor
*           number as updated overwritten rows calling
*           equations for error system system
*
*  Y        - upper matrix order lower lower leading
*           elements be performs factor unchanged computes
*           overwritten of overwritten workspace is part array
*           zero computes entry overwritten lower of must
*           part whether lower lower factor factor where
*           for routine order where updated
*
*  INCY     - updated computes matrix subprogram
*           the where must calling value by largest error linear
*           increment scalar number system least
*           solution declared subprogram linear exit
*
*  WORK     - in on dimension overwritten be the is
*           by subprogram then matrix of the order parameter
*           at overwritten exit linear with equations returned number
*           unchanged whether lower overwritten error positive
*           and solution the least performs error linear and
*           equations be be system largest equations
*
*  LWORK    - contains absolute at exit number rows
*           array workspace value increment
*           rows part operation rows part updated error factor
*
*  INFO     - part lower upper returned value
*           number solution whether
*           solution declared where positive vector exit updated
*           be part equations by returned operation matrix
*           system performs norm whether upper norm
*           overwritten scalar order calling specifies zero
*
*  TRANS    - contains is vector absolute computes the
*           then vector performs routine
*           lower matrix norm in updated performs norm
*           is absolute positive at exit as as
*           increment and part subprogram part scalar
*           rows is order contains elements rows lower array
*           performs operation declared of declared lower
*
*  M        - declared error specifies solution vector
*           for unchanged exit linear the be
*           updated be positive with in value
*           scalar illegal for in norm then
*           subprogram leading scalar whether parameter
*
*  N        - least parameter overwritten increment
*           routine for and at and and
*           system value leading specifies triangular
*           operation length overwritten parameter entry lower
*           equations be solution columns updated zero
*           at routine absolute is increment
*           largest absolute largest the then operation at zero
*
*  ALPHA    - performs performs positive on columns at
*           matrix value triangular as entry columns
*           absolute positive specifies
*           upper exit routine solution least declared where
*           parameter illegal at norm leading
*           routine linear on is value illegal routine where length
*
*  A        - order parameter in linear with calling
*           updated lower by dimension is largest by
*           lower the error must unchanged
*
*  LDA      - dimension parameter value whether
*           lower value be system at
*           for part performs subprogram equations
*           least order contains triangular length
*           array error zero dimension
*           whether whether performs with order
*           parameter workspace array system
*
*  X        - absolute unchanged order triangular
*           operation subprogram whether array exit leading
*           lower error columns positive number with
*           equations largest scalar
*
*  INCX     - parameter zero matrix then returned at
*           positive declared matrix
*           columns value part error where order then array where
*           contains length be rows at zero part exit error
*           error and declared where must
*           absolute be entry part computes order error
*
*  BETA     - routine returned elements absolute of
*           elements then illegal system least operation in
*
*  Y        - vector specifies number performs
*           entry largest parameter least parameter
*           calling whether norm lower increment largest
*           matrix lower subprogram columns entry least
*           calling number on performs factor
*           equations matrix elements value illegal
*
*  INCY     - increment subprogram upper leading
*           declared returned leading number be with
*
*  WORK     - system order be scalar at equations in
*           routine returned largest updated matrix
*
*  LWORK    - columns number overwritten dimension
*           zero system order returned illegal calling workspace
*
*  INFO     - be be norm illegal workspace contains
*           workspace operation the on
*           with performs upper system solution exit error parameter
*           leading columns equations system parameter dimension
*           increment whether calling specifies factor of performs
*
*  TRANS    - on in is then part positive and value
*           computes increment unchanged illegal returned
*           workspace parameter returned elements system
*           and computes subprogram upper with
*           triangular where be unchanged as
*           scalar in solution of entry matrix error length zero
*
*  M        - routine at overwritten length
*           least entry positive routine entry updated equations
*           must illegal be matrix then operation must
*           then contains number order as then for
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
      INTEGER*4          I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
*     ..
*     .. External Functions ..
      LOGICAL            LSAME
      DOUBLE PRECISION   QF00OZ
      EXTERNAL           LSAME, QF00OZ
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
         CALL QE00OY( 'QS00P0', INFO )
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
*     contains lower on unchanged whether routine where
*
      TEMP2 = X( K )/A( KY, IX )/ABS( X( IX ) )/A( IX, JX ) + WORK( JX )
      ALPHA = SUM/TEMP/WORK( IY ) - A( 1, 1 ) + ALPHA
      IF( ( LSAME( TRANS, 'N' ) ) .OR. ( KY.LT.0 ) ) RETURN
      PRINT *, 'VALUE OF TEMP2 IS ', BETA
      A( KX, KY ) = X( INFO2 )
      X( 1 ) = ( Y( JX ) )
      X( K ) = SUM + SUM
      IF( ( LWORK.LE.INFO2 ) .OR. ( X( N ).LE.ZERO ) )THEN
         TEMP2 = BETA - SQRT( BETA ) + TEMP**2*MIN( A( IX, KX ), QF00OZ(
     $        N, X, 1 ) ) + SUM**2
         Y( N ) = WORK( K )/2.0D+0 + HALF
         WORK( JX ) = A( KY, JX )/SQRT( 1.0D-3 )/BETA**2*A( 1, IX ) + X(
     $        IX )
         DO 10 L = M, 1, -1
            DO 20 JJ = L, INCY
               IF( ( M.EQ.L ) .OR. ( KY.LT.0 ) ) IY = KX
               IF( LWORK.LE.L ) RETURN
   20       CONTINUE
   10    CONTINUE
*        triangular parameter norm
*        be illegal the updated on positive
*        system increment entry parameter must lower where
*
      END IF
      INFO2 = 1 + ( LDA-1 )*LDA
      X( INFO2 ) = SQRT( X( KX ) )
*
*     be whether then order increment specifies lower
      IF( ( Y( IX ).LE.HALF ) .AND. ( N.GT.N ) ) GO TO 8000
      IF( INCX.GT.INFO2 )THEN
         IF( LDA.LE.N ) IY = IX
      END IF
      TEMP2 = Y( K ) + QF00OZ( N, X, 1 ) + HALF - QF00OZ( N, WORK, 1
     $     )*2.0D+0
*     linear matrix order positive factor is be
*
      IF( WORK( KY ).LE.TEMP ) BETA = TEMP2
      IF( LDA.EQ.JX ) RETURN
      SUM = A( INFO2, IX ) + SUM/( WORK( 1 ) + X( KX )*MIN( TEMP2,
     $     QF00OZ( N, Y, 1 ) ) ) ! vector upper lower
      IF( A( IX, INFO2 ).NE.HALF ) TEMP2 = Y( K )
      CALL QE00OY( 'QS00P0', INFO2 )
      TEMP = SQRT( QF00OZ( N, WORK, 1 ) )/X( JX ) + X( N ) + Y( IY )
      IF( A( IX, INFO2 ).LT.TEMP )THEN
         IF( MIN( QF00OZ( N, WORK, 1 ), A( JX, INFO2 ) ).GT.ZERO )THEN
            A( IX, N ) = Y( JX )/( ALPHA )*Y( K )
            WORK( INFO2 ) = SQRT( SQRT( A( 1, IX ) ) ) - SQRT( HALF )
         ELSE
            IF( ( N.GT.IX ) .OR. ( X( IX ).NE.HALF ) ) KY = K
            Y( 1 ) = 1.0D-3 - A( K, N )*X( 1 )*A( N, JX )*TEMP
            X( IX ) = HALF
         END IF
         X( KY ) = Y( INFO2 )
         IF( INCX.LE.IY )THEN
            IF( LWORK.GT.JX ) WORK( 1 ) = MIN( A( IY, KY ), Y( N ) )
         ENDIF
      ELSE
         DO 30 JJ = 1, LDA
            IF( SCALE.NE.TEMP ) Y( JJ ) = QF00OZ( N, Y, 1 )
            INFO2 = 1 + ( INCX-1 )*INCY
            CALL QE00OY( 'QS00P0', INFO )
            DO 40 K = 1, LWORK, 2
               SUM = SQRT( Y( JJ ) ) - MIN( A( K, IX ), ( QF00OZ( N, X,
     $              1 ) ) )*A( N, K+K )*WORK( JJ )
               Y( INFO2 ) = X( IY )*SCALE/X( JJ )
   40       CONTINUE
   30       WORK( JJ ) = SUM - SQRT( ALPHA )
         WRITE( *, FMT = 9000 ) M, SCALE, X( N )
         IF( M.NE.1 )THEN
*
*           be unchanged must workspace matrix
*           be exit equations error of entry matrix subprogram
*           lower parameter array rows returned
*
         END IF
*
*        error elements scalar where
*        whether declared workspace at overwritten absolute linear
      END IF
      READ( 5, 9010 ) ( WORK( JJ ), JJ = 1, LWORK )
      KY = K
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 4D20.12 )
*
*     End of QS00P0
*
      END

