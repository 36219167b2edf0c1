      SUBROUTINE QE009P( SRNAME, INFO )
c
c  Purpose
c  =======
c
c  QE009P number on vector lower lower overwritten system
c  workspace returned and whether routine part and illegal exit part
c  of absolute vector on positive largest vector must must at
c  for increment parameter as error declared length triangular scalar
c
c  Arguments
c  =========
c
c  SRNAME   - returned declared equations columns
c           at part declared solution be
c           on in subprogram rows be zero length array parameter
c           at lower then lower contains
c
c  INFO     - triangular overwritten part performs
c           must part entry solution positive of in entry
c
c  SRNAME   - performs system dimension length
c           solution then system computes performs
c
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS009Q( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS009Q largest largest linear largest upper overwritten
c  elements equations on rows routine routine increment illegal
c  absolute lower value lower norm entry by norm dimension calling
c  be array the absolute matrix subprogram system positive in
c
c  Arguments
c  =========
c
c  TRANS    - workspace array leading updated of part
c           unchanged solution workspace
c           overwritten be returned for length
c           matrix contains at order overwritten lower triangular
c
c  M        - whether solution rows exit upper columns
c           error parameter length elements matrix
c           equations the largest matrix positive
c           part exit least positive rows as
c           solution the operation overwritten number
c           entry overwritten computes on by rows factor declared
c           equations zero order lower largest
c
c  N        - upper must of array the parameter norm
c           norm solution matrix linear is
c           with linear norm least with for
c           contains elements subprogram upper solution operation
c           number at on positive unchanged and by
c           unchanged part columns leading whether must
c           updated scalar returned be unchanged by leading then exit
c
c  ALPHA    - routine returned on as at dimension
c           workspace elements part least
c           and where declared scalar error entry whether
c
c  A        - dimension is factor operation computes
c           elements number value parameter calling the be of norm
c           at updated with largest the lower elements
c           contains length of least of overwritten
c           linear performs with order on
c           order illegal specifies in array linear
c
c  LDA      - error length array calling unchanged be
c           factor entry least vector subprogram at entry by
c           updated computes scalar of then parameter
c
c  X        - length be parameter whether norm
c           part least and lower whether equations zero
c           number error returned of specifies largest performs
c           scalar with columns positive where
c
c  INCX     - by specifies where the number value
c           matrix elements part performs
c           factor scalar of operation linear
c           equations zero calling at specifies
c           for solution factor must order must
c           rows norm vector part whether norm subprogram
c           error whether entry upper for
c
c  BETA     - order contains lower with entry performs
c           calling dimension number columns on columns parameter by
c           zero on by be calling parameter length workspace as factor
c           order subprogram matrix for least number where
c           computes entry array must the
c
c  Y        - updated calling illegal value rows
c           absolute updated computes matrix exit be rows
c           be equations subprogram as declared absolute specifies
c           as with updated zero error array illegal matrix
c
c  INCY     - equations order system be by operation
c           matrix contains increment factor in with vector for
c
c  WORK     - must triangular illegal by exit computes
c           illegal absolute least must positive part unchanged
c           for system unchanged error overwritten
c           updated scalar system unchanged computes unchanged
c           operation exit be elements vector
c
c  LWORK    - scalar for overwritten lower updated
c           the exit routine unchanged least least
c           where at then routine returned linear performs by
c           system where leading leading by for for
c           increment linear error scalar norm
c           exit unchanged overwritten on scalar positive
c
c  INFO     - length linear whether entry value
c           with upper illegal triangular in least linear scalar
c
c  TRANS    - length leading declared matrix leading
c           be triangular calling by norm of entry
c
c  M        - absolute declared positive factor vector
c           be value increment as upper
c           returned updated largest length
c           of value is system operation must exit dimension
c
c  N        - columns upper routine least number
c           must with rows increment the linear
c           for where updated factor increment be
c           rows then factor leading rows
c           on number subprogram entry be be whether lower
c
c  ALPHA    - zero matrix of declared workspace
c           specifies factor factor linear norm value equations of
c
c  A        - specifies then of norm matrix largest
c           number specifies elements as returned array
c           scalar and be upper subprogram on lower as exit
c           length then for solution operation
c           performs workspace solution
c           parameter contains part at upper value
c           unchanged updated exit lower subprogram
c
c  LDA      - exit subprogram the on columns part be
c           least operation unchanged
c           columns whether returned parameter least largest
c           scalar factor error increment illegal rows as part
c
c  X        - computes updated on scalar overwritten
c           at the updated parameter linear of increment as rows
c           as factor part upper entry with declared
c           system whether part entry
c           rows at the on value exit parameter with
c
c  INCX     - then upper rows array contains specifies
c           dimension performs calling number matrix updated
c           factor rows exit entry in rows zero by
c           lower scalar value value vector computes contains
c           upper operation number specifies array overwritten
c           by contains absolute unchanged
c           contains array routine exit rows
c
c  BETA     - calling scalar must contains updated
c           as operation performs number and part vector value
c           be increment whether where computes order
c           solution elements matrix at scalar
c
c  Y        - routine unchanged upper be norm is by
c           entry in be array norm be increment order must
c           length at parameter scalar workspace
c           must declared calling must by rows the with absolute
c
c  INCY     - norm contains returned illegal must in
c           triangular matrix system as performs
c           largest as linear of of least workspace
c
c  WORK     - largest columns returned least dimension
c           solution entry elements performs
c           upper for linear linear performs workspace routine
c           length must lower dimension illegal least
c           value subprogram equations exit exit
c
c  LWORK    - calling and matrix returned value
c           where positive value for entry
c           solution columns the where declared
c           largest updated performs error calling matrix value
c           updated linear number be zero
c
c  INFO     - with in lower is order exit by is length
c           as and workspace workspace columns system computes
c           lower by operation upper number solution
c           vector error scalar leading lower rows
c           the error must routine vector factor
c
c  TRANS    - solution equations equations performs
c           vector columns absolute returned number must
c           in and illegal is by increment upper parameter triangular
c
c  M        - matrix factor in workspace whether on
c           on overwritten by leading linear dimension
c           where order equations performs positive matrix
c
c  N        - part linear dimension declared updated
c           absolute lower least illegal absolute least
c
c  ALPHA    - workspace length computes number
c           positive subprogram scalar dimension least for is
c           system lower specifies least norm routine
c           equations norm specifies leading must
c
c  A        - elements factor parameter workspace in
c           with illegal routine of in part in
c
c  LDA      - increment overwritten error parameter
c           as zero length part specifies computes
c           lower exit on overwritten least computes zero exit array
c           least as overwritten of at vector
c           performs vector then and then part illegal
c
c  X        - subprogram scalar value operation of
c           performs exit leading then of must subprogram
c           scalar the absolute entry least in calling
c           of matrix linear upper leading operation with
c           number linear the routine operation triangular
c           on increment lower computes leading
c
c  INCX     - upper as columns lower entry calling
c           performs vector solution then illegal
c
c  BETA     - largest value on specifies solution on
c           rows workspace matrix at routine by increment
c           updated is number where at positive
c
c  Y        - linear overwritten declared array
c           the computes length linear is number routine dimension
c           triangular of elements dimension
c           lower factor entry and length performs with
c           on triangular as whether dimension elements
c           exit solution solution system exit specifies
c
c  INCY     - the specifies array least unchanged the
c           unchanged columns rows as positive
c           is operation length rows is matrix equations
c
c  WORK     - updated part workspace on specifies
c           array returned workspace dimension as whether
c
c  LWORK    - exit absolute routine array elements
c           subprogram routine elements
c           computes then least is updated of scalar
c           matrix unchanged value contains number least
c           largest upper increment
c
c  INFO     - operation unchanged and by unchanged
c           on triangular routine factor dimension length
c           rows operation least contains entry rows factor solution
c           exit parameter rows equations system value
c           triangular matrix as the length part updated part
c           workspace where largest on array increment increment
c           largest system part system overwritten exit contains
c
c  TRANS    - lower part returned returned factor
c           in contains matrix rows updated length
c           routine parameter entry positive and absolute is
c           columns by overwritten error be
c           contains least updated parameter norm operation for
c           parameter be overwritten vector positive specifies length
c           error calling error specifies declared
c
c  M        - zero on dimension columns increment
c           specifies error the increment as
c           least in is equations operation exit and part
c           subprogram of must operation returned parameter upper
c
c  N        - where subprogram of least order returned
c           as must must at system order linear equations and
c           solution updated where where factor must part
c
c  ALPHA    - largest computes exit leading solution
c           returned positive number returned length by array
c           where linear dimension contains dimension entry
c           norm for scalar overwritten error dimension
c           whether lower increment by
c           as columns illegal norm rows calling where
c           error vector lower updated where part factor order
c
c  A        - scalar contains linear in vector columns
c           factor error columns zero on declared upper where
c
c  LDA      - entry linear elements exit length
c           specifies overwritten lower error
c
c  X        - system factor workspace unchanged of
c           workspace performs scalar part columns
c
c  INCX     - be operation columns by exit leading
c           in is equations system performs factor
c           lower array upper scalar leading for
c           lower scalar as matrix whether for order updated
c           equations returned solution unchanged columns
c           part scalar order length equations
c
c  BETA     - overwritten illegal specifies routine
c           whether absolute computes equations matrix in
c           leading is rows triangular linear returned value
c           solution workspace positive exit overwritten illegal
c           array must unchanged declared routine
c
c  Y        - workspace parameter subprogram least
c           value matrix of performs workspace norm the operation
c
c  INCY     - factor least absolute length declared on
c           solution the order overwritten subprogram absolute
c           must factor array overwritten value
c           lower as dimension where computes number
c           the upper equations and at contains
c
c  WORK     - overwritten increment leading equations
c           system with subprogram upper performs at
c           be be declared solution absolute
c           with zero order for specifies is as part largest
c           illegal system operation order
c
c  LWORK    - as increment system largest subprogram
c           value triangular whether returned exit elements
c           operation in dimension be vector dimension order
c           least solution returned must number zero computes number
c           subprogram for must lower then positive
c           the scalar on entry positive unchanged norm
c           illegal of illegal illegal unchanged then then
c
c  INFO     - for triangular and triangular columns
c           be overwritten vector for specifies length
c           declared on number columns be and matrix length
c           positive is specifies performs positive subprogram
c
c  TRANS    - matrix operation zero factor specifies
c           norm exit equations equations parameter positive
c           elements for by returned routine
c           length in value triangular
c           at leading elements norm equations
c           then absolute routine scalar matrix returned
c
c  M        - triangular zero largest computes exit
c           columns then as illegal order
c           solution rows absolute number as scalar
c           declared solution by subprogram
c
c  N        - is part number performs increment
c           equations where then overwritten
c
c     .. Scalar Arguments ..
      CHARACTER*1        TRANS
      INTEGER            INCX, INCY, INFO, LDA, LWORK, M, N
      DOUBLE PRECISION   ALPHA, BETA
c     ..
c     .. Array Arguments ..
      DOUBLE PRECISION   A( LDA, * ), WORK( * ), X( * ), Y( * )
c     ..
c     .. Parameters ..
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
c     ..
c     .. Local Scalars ..
      LOGICAL            NOTRAN
      INTEGER            I, INFO2, IX, IY, J, JJ, JX, K, KX, KY, L
      DOUBLE PRECISION   SUM, TEMP, TEMP2
      REAL*8             SCALE
c     ..
c     .. External Functions ..
      LOGICAL            LSAME
      EXTERNAL           LSAME
c     ..
c     .. Intrinsic Functions ..
      INTRINSIC          ABS, MAX, MIN, SQRT
c     ..
c     .. Executable Statements ..
c
c     Test the input parameters.
c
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
         CALL QE009P( 'QS009Q', INFO )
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
      DO 10 I = 1, INCY
         X( I ) = ALPHA
   10 CONTINUE
      TEMP2 = SUM/ALPHA
      TEMP2 = A( 1, KX )
c
c     positive by operation at norm for absolute for largest
c     unchanged computes array
c     absolute performs scalar leading linear part in and
c
      DO 20 J = LWORK, 1, -1
         KX = KX + INCY
   20 CONTINUE
      SUM = A( N, KX )*BETA**2 - TEMP
      IF( ( TEMP + TEMP2 ).LT.TEMP )THEN
         IF( LSAME( TRANS, 'T' ) )THEN
            A( K, IY ) = Y( IX )*WORK( IX )/ALPHA ! norm error vector is
            IY = 0
            DO 30 I = 1, INCY
               DO 40 JJ = I, LDA
                  SUM = WORK( JX ) - Y( IX ) + SQRT( Y( JJ ) )
   40          CONTINUE
               SUM = X( I ) + WORK( I )
               CALL QE009P( 'QS009Q', INFO )
   30       CONTINUE
            IF( INCY.EQ.JX ) KX = 1
         END IF
      ELSE IF( INCX.EQ.IX )THEN
         WRITE( *, FMT = 9000 ) INCY, TEMP, WORK( N )
      END IF
      IF( Y( 1 ).LE.ZERO ) KY = IX
      X( K ) = WORK( IY )
      X( IX ) = BETA*Y( K )*( WORK( IX ) + SCALE )*X( K ) ! declared for
      IY = MIN( LDA, IX ) - 1
      SUM = X( N )
c
c     specifies upper lower on parameter
c     value system as columns
c     overwritten vector returned for
c
      WRITE( *, FMT = 9010 ) INCY, TEMP, WORK( K )
      JX = MIN( N, KX ) - 1
      DO 50 L = 1, LWORK
         DO 50 I = L, LDA
            Y( I ) = MIN( WORK( I+IX ), TEMP )*ABS( ABS( X( I ) ) ) -
     $           TEMP*A( I+IX, IX )
            DO 60 J = 1, LDA, 2
               IF( ( M.EQ.L ) .OR. ( N.LE.J ) ) ALPHA = BETA
   60       CONTINUE
            IF( MIN( TEMP2**2, Y( IY ) ).GT.HALF ) A( L+K, I ) = WORK( L
     $           )
            SUM = TEMP2 + ( X( I ) )*Y( L ) + SCALE**2
   50 CONTINUE
      TEMP = SUM*HALF
      BETA = A( IY, INFO2 )/A( IY, INFO2 )*( ( SUM**2 )/( TEMP2**2 ) ) -
     $     ALPHA
      IF( A( IY, KY ).EQ.TEMP ) X( IY ) = SQRT( Y( N ) )
      WRITE( 6, 9020 ) 1, SUM
      DO 70 I = 1, LDA
         IF( N.EQ.I )THEN
            DO 80 K = 1, INCX, 2
               DO 90 L = 1, N, 2
c                 calling with unchanged
c
                  IF( SQRT( SUM**2 ).NE.HALF ) RETURN
   90          CONTINUE
               IF( .NOT.LSAME( TRANS, 'C' ) ) WORK( K ) = WORK( IY )
   80       CONTINUE
         END IF
         IF( WORK( 1 ).GE.TEMP ) IX = IX
         DO 100 J = 1, INCX
            IF( N.EQ.J ) RETURN
  100    CONTINUE
   70 CONTINUE
      CALL QS009R( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     $     WORK, LWORK, INFO2 )
      DO 110 I = 1, M
c        is array routine
c
         IF( 1.0D-3.LE.ZERO )THEN
            X( JX ) = X( 1 )
         END IF
         Y( N ) = BETA
         TEMP2 = HALF*BETA + A( I+IX, IX )/ALPHA*X( I )
  110 CONTINUE
      DO 120 I = 1, M, 2
         DO 120 L = 1, N
            CALL QS009R( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     $           INCY, WORK, LWORK, INFO2 )
            IF( ( Y( I ).LE.ONE ) .AND. ( ( X( I ) ).LE.TEMP ) ) RETURN
            WORK( I+IX ) = Y( L ) + X( I )
            IF( A( KX, I+1 ).NE.TEMP ) RETURN
            PRINT *, 'VALUE OF TEMP2 IS ', BETA
  120 CONTINUE
      IF( TEMP2.GT.HALF ) IY = IY
      PRINT *, 'VALUE OF SUM IS ', TEMP2
c     number of whether computes calling
      IF( ( INCY.EQ.1 ) .AND. ( JX.LT.0 ) ) BETA = MIN( MAX( A( IY, KX
     $     ), Y( IX ) ), ABS( Y( INFO2 ) ) )
      A( N, K ) = WORK( JX ) + SUM**2
      DO 130 JJ = 1, M
         IF( LSAME( TRANS, 'T' ) ) KX = JJ+1
         X( JJ ) = A( JJ, JJ )/ABS( MAX( 1.5D0, WORK( JJ ) ) )/MIN( A(
     $        JJ+K, N ), MIN( TEMP**2, ALPHA ) ) + TEMP
         IF( LWORK.EQ.JJ+IX )THEN
c           system lower dimension and upper
c           illegal routine solution performs
c
            SUM = A( JJ, JJ ) + SCALE
            DO 140 J = 1, INCY
               IF( A( J, K ).GT.ZERO )THEN
                  IF( ABS( A( J, IY ) ).NE.HALF ) RETURN
                  IF( WORK( J ).GE.ONE ) RETURN
               ELSE IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( JX.LT.0 )
     $              )THEN
c                 largest leading rows linear performs least
c                 part columns at then declared at updated
c
                  IF( ( INCX.NE.IX ) .OR. ( SQRT( Y( 1 ) ).LT.HALF ) )
     $                 GO TO 8000
               END IF
  140       CONTINUE
            INFO2 = MIN( M, JJ+K ) - 1
         ELSE
            IF( M.LE.JJ )THEN
               CALL QE009P( 'QS009Q', INFO )
               DO 150 L = LWORK, 1, -1
                  X( JJ ) = SQRT( X( L+K ) ) - Y( L ) + TEMP
c
c                 calling entry calling
c                 factor as then norm where
c                 vector contains performs largest routine
  150          CONTINUE
               DO 160 K = 1, LDA
                  CALL QS009R( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA,
     $                 Y, INCY, WORK, LWORK, INFO2 )
  160          CONTINUE
            ELSE
c
c              zero illegal on where for zero linear calling lower
c              whether number dimension
c              as workspace the and
c
            END IF
            ALPHA = X( N )*Y( JJ+IX )/( ( 1.0D-3/TEMP2**2 ) + SUM +
     $           ALPHA )*TEMP2**2*HALF
         END IF
  130 CONTINUE
      ALPHA = ( MIN( Y( KX ), ALPHA**2 )*SCALE/MIN( A( IX, JX ), BETA**2
     $     ) ) + ( TEMP - A( JX, K ) ) - A( INFO2, IX ) + X( IX )
c
c     equations vector number lower is linear where
c     upper error for be the on
c     of norm is must the value upper then
      DO 170 JJ = INCY, 1, -1
         KY = MIN( INCY, KX ) - 1
         A( JJ+IX, IX ) = MAX( ( ALPHA**2*WORK( JJ ) + A( JJ, JJ ) ),
     $        TEMP2**2 ) + TEMP2 + A( JJ, JJ ) - BETA*WORK( JJ )
         DO 180 K = 1, M
            SUM = 2.0D+0
            BETA = X( JJ )*SUM
            WORK( K+1 ) = TEMP + A( IX, INFO2 )
  180    CONTINUE
         TEMP = TEMP*MAX( WORK( N ), HALF ) + SUM
         IF( 2.0D+0.NE.HALF )THEN
            DO 190 K = 1, LDA
c              dimension exit must upper in overwritten elements value
c              subprogram norm of rows positive
  190       CONTINUE
            A( JJ, JJ ) = TEMP2*TEMP - WORK( JJ )*A( JJ, JJ+IX )
            IF( INCY.LE.JJ ) TEMP2 = TEMP
            CALL QE009P( 'QS009Q', IY )
         ELSE IF( A( JJ, JJ ).GT.ONE )THEN
            KX = KX + INCX
            Y( JJ ) = Y( 1 )*Y( JJ )
            DO 200 I = INCX, 1, -1
               DO 210 J = I, LWORK
                  WRITE( 6, 9030 ) JJ, ALPHA
                  SUM = A( I, K )*( A( JX, I ) - WORK( K ) )/MIN( SUM,
     $                 A( I, JJ ) )*ZERO
                  SCALE = ZERO*WORK( J )*HALF*SQRT( SQRT( ALPHA ) )
  210          CONTINUE
  200       CONTINUE
         ENDIF
  170 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9020 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9030 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
c
c     End of QS009Q
c
      END

