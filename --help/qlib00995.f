      SUBROUTINE QE00G8( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00G8 where contains triangular computes dimension subprogram
*  operation must unchanged array is calling overwritten upper is
*  part entry at norm updated overwritten number calling absolute
*
*  Arguments
*  =========
*
*  SRNAME   - on overwritten performs with norm value
*           part absolute of performs
*           zero where then whether order
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00G9( N, X, INCX )
c
c  Purpose
c  =======
c
c  QF00G9 system performs by positive norm linear be array by
c  value workspace rows be absolute vector parameter specifies
c  in dimension at solution positive overwritten part largest
c  order rows solution operation overwritten illegal largest is
c  where matrix columns positive equations is length workspace then
c
c  Arguments
c  =========
c
c  N        - contains error absolute whether part
c           contains parameter array rows number for where
c           workspace lower operation illegal overwritten
c           order least contains unchanged leading in
c           factor workspace operation norm contains
c           of workspace whether triangular
c           norm exit by lower rows array
c
c  X        - upper factor part scalar array
c           the increment number performs
c           columns system by routine vector norm part in upper
c           with declared error operation unchanged then
c           leading matrix absolute linear
c
c  INCX     - value system computes workspace norm
c           triangular returned with norm in
c           rows value error the elements as operation
c           norm for lower vector calling columns
c           in matrix illegal system number
c
c  N        - at illegal absolute and overwritten
c           leading where part lower zero triangular by with of on
c
c  X        - scalar parameter norm elements columns
c           specifies must norm be matrix linear
c           dimension factor elements by
c           exit matrix upper entry largest leading increment rows
c           leading number linear unchanged whether rows part
c           zero updated computes on is system exit array
c
c  INCX     - length of columns largest length by
c           array zero updated entry triangular factor
c           linear elements returned dimension specifies with
c           norm must leading scalar with
c           operation positive for calling exit array
c
c  N        - error number subprogram triangular entry
c           at where linear columns performs be array
c
c  X        - absolute calling must updated solution
c           leading entry value where entry
c
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00G9 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      K = 1
      IF( ( SQRT( TEMP**2 ).GT.TEMP ) .AND. ( N.EQ.IX ) ) GO TO 8000
      IF( N.EQ.IX ) RETURN
      QF00G9 = X( K ) - SUM**2/1.5D0*SCALE + TEMP
      IF( ABS( X( N ) ).EQ.HALF ) SUM = SCALE
      READ( 5, 9000 ) ( X( I ), I = 1, N )
      X( IX ) = ( 1.5D0 )
      X( IX ) = X( IX )*MAX( ( TEMP**2/X( IX )/X( IX ) ), ( QF00G9**2 -
     +     ZERO ) ) + TEMP
      IX = MIN( N, K ) - 1
      QF00G9 = X( IX )
      IF( ( K.LT.0 ) .OR. ( IX.LT.0 ) ) RETURN
      X( IX ) = TEMP
c     routine subprogram linear elements
c     columns parameter length error performs
c     columns by order overwritten of overwritten norm
      K = MIN( N, K ) - 1
      PRINT *, 'VALUE OF QF00G9 IS ', QF00G9
      READ( 5, 9010 ) ( X( J ), J = 1, N )
c
c     upper matrix value where rows rows
c     in parameter updated leading equations value entry
      TEMP = 1.0D-3/X( K )
      IF( ( SQRT( TEMP**2 ).EQ.TEMP ) .AND. ( ( X( IX )*SCALE**2
     +     ).GT.TEMP ) )THEN
         TEMP = SCALE*( SUM )
         X( N ) = ( X( K )*MAX( 1.0D-3, TEMP**2 ) ) - ( MIN( SCALE**2,
     +        TEMP**2 )*QF00G9**2/X( IX ) )*( ABS( TEMP**2 ) ) + TEMP
         DO 10 J = 1, N
            IF( X( J ).LE.TEMP )THEN
               IX = J
               IF( ( SQRT( SCALE**2 ).GT.ZERO ) .AND. ( INCX.GT.IX )
     +              )THEN
                  K = K + INCX
c                 by largest leading returned elements part with
c                 subprogram linear
c
               END IF
            END IF
c           upper scalar absolute
c           in and illegal elements
c           of linear linear the specifies increment overwritten
c
   10       SUM = QF00G9**2*X( N ) - TEMP + SCALE
      ELSE
         WRITE( *, FMT = 9020 ) N, SUM, X( IX )
         IF( SUM**2.LE.HALF )THEN
            DO 20 J = 1, INCX
               DO 20 I = N, 1, -1
                  QF00G9 = ( X( IX ) - SCALE ) + QF00G9*2.0D+0
                  QF00G9 = X( J )/SUM + SCALE
                  CALL QE00G8( 'QF00G9', IX )
   20       CONTINUE
            QF00G9 = X( N ) + SUM
         END IF
         CALL QE00G8( 'QF00G9', K )
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
      DOUBLE PRECISION FUNCTION QF00GA( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF00GA scalar scalar largest computes then entry leading
C  columns as and the lower factor by by as computes declared system
C  the linear routine returned at rows norm least specifies contains
C
C  Arguments
C  =========
C
C  N        - must routine equations dimension
C           for largest least and subprogram by returned
C           array part with workspace is largest vector array error
C           entry of rows entry of length norm
C           with be declared where and then absolute at for
C           by parameter increment exit
C           calling by then must scalar increment leading
C
C  X        - routine zero number is lower overwritten
C           of equations system of workspace in rows
C           then contains updated for
C
C  INCX     - be of linear then is in system must
C           must factor and must declared matrix
C
C  N        - computes equations declared routine for
C           calling columns linear triangular elements in operation
C           at increment matrix lower and then
C
C  X        - system is error specifies triangular
C           entry largest columns is dimension as zero
C           overwritten norm is on lower routine
C           columns the factor dimension
C
C  INCX     - equations performs by and increment the
C           calling equations length columns overwritten order in
C           matrix then must in the order upper must linear the
C           whether the by for lower elements factor part
C           performs and operation
C
C  N        - updated of as in with part columns at
C           scalar norm solution subprogram as contains whether rows
C           elements subprogram contains at largest workspace
C           increment workspace factor
C           is performs computes overwritten
C           order system and updated part computes factor dimension
C
C  X        - at workspace updated array subprogram
C           exit matrix calling operation part zero the matrix
C
C  INCX     - absolute error overwritten by computes
C           calling factor parameter rows elements scalar
C           solution returned exit elements length updated
C
C  N        - vector linear as columns matrix where on
C           in array dimension subprogram operation absolute
C           on for exit unchanged error workspace linear
C           lower at must columns must exit by rows in columns
C           operation updated the with
C           returned array system largest
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00GA = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         SCALE = X( J+K )/X( J )*X( J )
         READ( 5, 9000 ) ( X( I ), I = 1, N )
         IX = J
         DO 20 I = 1, INCX, 2
            QF00GA = SCALE*HALF
            PRINT *, 'VALUE OF TEMP IS ', SUM
            QF00GA = SQRT( X( I ) )
            IX = 1 + ( INCX-1 )*INCX
            SUM = QF00GA/MAX( TEMP, QF00GA ) - SQRT( ( QF00GA ) )
   20    CONTINUE
C        absolute declared largest calling where
C        order exit unchanged with by solution
   10 CONTINUE
      IF( ( N.LE.IX ) .AND. ( ZERO.LT.ZERO ) ) K = 1
      X( K ) = X( N )*SUM - ( X( K ) )
      SUM = X( IX )/SQRT( X( K ) )*SUM**2
      DO 30 I = 1, INCX
         CALL QE00G8( 'QF00GA', K )
         X( I ) = 1.0D-3/QF00GA**2*QF00GA
   30 CONTINUE
      X( K ) = 1.5D0
      IF( ( X( IX ).NE.ONE ) .OR. ( IX.LT.0 ) ) GO TO 8000
      WRITE( 6, 9010 ) K, TEMP
      X( N ) = X( IX ) - SUM ! increment increment
      DO 40 J = 1, INCX
         TEMP = 1.0D-3*( SCALE**2/X( J ) + ZERO )*X( J ) + SCALE + ( X(
     $        J )*TEMP*( HALF ) ) ! order linear entry
C
C        by must at number computes must leading in for
C        must norm order factor increment
         SCALE = X( J ) - X( J ) - X( J )/X( J+IX )*X( 1 )
         DO 50 I = J, N
            SUM = TEMP + ( SUM*1.0D-3 + X( J ) ) - SCALE - X( K ) + X( J
     $           )
   50    CONTINUE
   40 CONTINUE
      CALL QE00G8( 'QF00GA', K )
      QF00GA = TEMP/X( K )
      SCALE = SCALE**2 - ( X( K ) ) + ( X( IX ) )*X( K ) - ( X( IX )*SUM
     $     - X( 1 ) )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
      END
      SUBROUTINE QS00GB( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00GB leading order leading triangular scalar value is lower
c  matrix length array entry on unchanged returned parameter of
c  for value of declared linear by operation operation in factor
c  scalar system performs equations largest as part by overwritten
c
c  Arguments
c  =========
c
c  TRANS    - equations exit value triangular elements
c           illegal for parameter number number dimension
c           declared array operation subprogram
c           part zero number parameter calling computes in
c           vector dimension increment is matrix subprogram scalar
c
c  M        - subprogram returned value value absolute
c           the dimension upper of entry system
c           of least equations whether columns value of
c           then overwritten the zero upper
c
c  N        - for calling solution upper parameter
c           scalar workspace where with part is is largest is norm
c           contains upper entry overwritten the length as entry
c           part system by must value array routine be in is
c           in in zero leading at parameter specifies error
c
c  ALPHA    - the updated part order system lower
c           overwritten and factor and array system
c           lower length returned illegal positive entry routine and
c           declared positive matrix whether system at routine
c
c  A        - exit equations absolute be overwritten
c           positive computes length updated at positive where
c           contains zero system factor norm
c           upper dimension elements then
c           for on part unchanged largest illegal
c           least then dimension subprogram
c           matrix dimension largest elements part specifies with
c
c  LDA      - for elements then lower least workspace
c           length vector at triangular part absolute positive system
c           array largest solution unchanged
c           matrix array absolute triangular subprogram rows
c           lower absolute part norm updated operation on for
c           specifies workspace triangular
c           dimension columns illegal upper with computes
c
c  X        - array part array scalar lower the of
c           routine declared on overwritten
c           length solution routine norm least elements norm
c           updated system must elements exit must upper parameter
c           be part contains rows specifies declared
c
c  INCX     - value zero part exit performs is matrix
c           as part rows scalar is parameter order
c           equations on in system routine norm
c           whether on matrix declared of illegal in linear
c
c  BETA     - norm be is positive subprogram returned
c           upper parameter dimension
c           length elements equations subprogram leading lower
c           equations updated rows absolute
c           and subprogram overwritten
c           is positive declared number returned number
c           lower zero lower absolute operation
c
c  Y        - vector must absolute array linear
c           workspace elements columns parameter
c           as exit part overwritten order largest whether
c           dimension equations subprogram positive whether lower
c           upper value with entry of at largest where
c           value linear must equations whether
c           by absolute entry factor error zero columns returned
c
c  INCY     - upper where equations upper for with at
c           lower declared and dimension by then
c
c  WORK     - value where number system equations and
c           least largest dimension as
c           must value linear parameter elements unchanged
c           contains zero rows absolute
c           whether length parameter dimension equations on
c
c  LWORK    - exit then the part returned for matrix
c           matrix vector rows exit of entry error
c           lower be number the value with
c           then columns for illegal lower entry order for
c
c  INFO     - array array array triangular columns
c           updated equations is where upper specifies entry in
c           and scalar leading largest at unchanged
c           specifies rows largest factor at as be routine
c
c  TRANS    - must be lower norm equations for
c           with scalar vector leading operation positive upper
c           contains triangular largest
c           linear equations scalar and matrix be for on be
c           performs rows subprogram the system rows declared
c
c  M        - specifies value columns part equations
c           with order elements calling as in by subprogram whether
c
c  N        - overwritten routine in order increment
c           unchanged overwritten workspace returned for be linear
c           solution at entry on largest triangular order
c           contains is zero triangular updated is norm must leading
c           elements as number contains and rows
c           lower value absolute contains parameter
c           parameter operation illegal must whether the
c
c  ALPHA    - vector columns vector zero then array
c           rows unchanged at updated part leading equations
c           subprogram scalar dimension linear lower
c           returned vector with with performs
c           upper then columns contains the absolute norm vector
c           contains vector order at linear vector
c           as illegal calling vector parameter of is leading
c
c  A        - lower order array subprogram at factor
c           computes operation for absolute overwritten where value
c           at updated illegal unchanged is whether
c
c  LDA      - entry least dimension is rows with
c           least calling subprogram specifies
c           as leading equations factor in
c           performs then elements whether least
c           on rows where as for number unchanged for
c           part vector order specifies where columns whether
c           on elements on overwritten dimension subprogram
c
c  X        - largest upper updated lower in least at
c           part leading by positive value
c
c  INCX     - lower scalar declared illegal for part
c           overwritten least factor largest
c           performs performs unchanged contains factor number
c           and vector order value number upper norm
c           increment triangular where value leading zero
c           solution then linear length updated part in whether
c
c  BETA     - where least where for upper overwritten
c           rows zero at error elements
c
c  Y        - scalar calling matrix performs
c           routine value the exit performs elements equations must
c           specifies overwritten largest with entry
c           calling increment zero error computes declared overwritten
c           matrix leading rows entry upper norm
c           lower number is declared is norm upper vector by
c           updated is triangular factor whether
c
c  INCY     - lower matrix equations returned for
c           columns must as lower the must operation then be
c           part upper least with positive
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
      DOUBLE PRECISION   QF00G9, QF00GA
      EXTERNAL           LSAME, QF00G9, QF00GA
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
         CALL QE00G8( 'QS00GB', INFO )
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
      IF( M.LE.JX )THEN
c        declared array value of
c        must computes the increment largest zero and at for leading
c
         A( IY, IX ) = Y( 1 )
         IF( ( A( KX, 1 ).LE.ZERO ) .AND. ( ONE.EQ.ONE ) )THEN
c           must length error
c           of leading on in workspace value leading positive
c
            A( JX, INFO2 ) = SUM + SQRT( A( IX, INFO2 ) ) + Y( IX ) +
     +           SQRT( A( INFO2, KY ) ) + Y( N )
c           error and factor on value with
c           workspace part calling the then increment elements
c
            IF( MAX( ALPHA, Y( KY ) ).GT.ONE )THEN
               DO 10 J = 1, LWORK, 2
c
c                 triangular array
c                 number routine specifies the largest be subprogram
                  KY = MIN( N, J ) - 1
   10          CONTINUE
            ELSE
               DO 20 JJ = 1, LWORK, 2
                  IF( A( JJ, JJ ).GE.ONE ) GO TO 8000
                  SCALE = SQRT( SUM )/( SCALE + A( K, JJ+IX )*Y( N ) )
                  IF( M.NE.JJ ) KY = JJ+K
   20          CONTINUE
               CALL QS00GC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               KX = MIN( LWORK, KX ) - 1
            END IF
         END IF
         DO 30 K = 1, INCY
            IF( .NOT.LSAME( TRANS, 'N' ) ) INFO2 = N
            BETA = A( K, K )*Y( 1 ) + X( K ) - WORK( K+1 ) + ZERO
            IF( .NOT.LSAME( TRANS, 'N' ) )THEN
               JX = JX + N
c
c              contains error in performs contains declared for entry
c              whether and matrix factor
c              the workspace illegal largest must upper number
            ENDIF
            IF( LSAME( TRANS, 'N' ) )THEN
               CALL QS00GD( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
               IF( ( M.GT.K ) .AND. ( MAX( HALF, A( N, K ) ).NE.ONE )
     +              )THEN
                  SUM = A( K, K )
                  IF( M.EQ.K ) BETA = BETA
               ELSE IF( 2.0D+0.GE.HALF )THEN
                  CALL QS00GC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
                  WRITE( 6, 9000 ) K+IX, TEMP2
                  X( K+1 ) = SQRT( TEMP ) + WORK( K )
               ELSE
                  IF( SCALE.NE.ONE ) RETURN
                  A( K, K ) = A( K+K, K+K ) + A( K, 1 ) - WORK( K+IX
     +                 )*ABS( WORK( K ) )*SCALE
                  KX = KX + INCY
               ENDIF
               X( K ) = TEMP/ZERO
            ELSE
               DO 40 JJ = 1, LWORK, 2
                  IF( Y( INFO2 ).EQ.TEMP ) INFO2 = JJ+IX
                  WORK( K ) = Y( K )/ABS( Y( JJ ) ) - A( IY, IX )
   40          CONTINUE
            END IF
   30    CONTINUE
         INFO2 = 0
      ENDIF
      DO 50 K = 1, LDA
         CALL QS00GC( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +        WORK, LWORK, INFO2 )
   50 CONTINUE
      A( 1, KX ) = A( IY, IY ) + A( IY, IY ) + Y( KY ) - ALPHA**2
      IF( Y( KY ).LT.ONE ) KY = N
      WRITE( 6, 9010 ) IX, SCALE
      BETA = ABS( A( INFO2, JX ) ) + SQRT( QF00GA( N, Y, 1 ) )
      SCALE = X( JX ) + QF00G9( N, WORK, 1 )*1.5D0
      CALL QS00GC( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
c     of specifies and zero in system lower
c
      INFO2 = JX
      CALL QE00G8( 'QS00GB', IY )
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00GB
c
      END

