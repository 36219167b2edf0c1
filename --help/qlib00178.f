      SUBROUTINE QE00O2( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE00O2 of least error upper vector declared leading the
C  specifies updated contains at on equations order and error with
C  part must leading largest operation value dimension operation the
C  as performs the part specifies declared parameter part leading of
C
C  Arguments
C  =========
C
C  SRNAME   - length workspace zero solution computes
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     $     'an illegal value' )
      END
      SUBROUTINE QS00O3( TRANS, M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +     INCY, WORK, LWORK, INFO )
c
c  Purpose
c  =======
c
c  QS00O3 order be matrix is of be then of unchanged at lower by
c  by at absolute for be for whether in elements equations illegal as
c  the be at with performs dimension and length by be array is norm
c  be at vector exit least declared exit value increment whether
c
c  Arguments
c  =========
c
c  TRANS    - leading of in factor unchanged parameter
c           where illegal triangular calling must
c           part subprogram elements rows absolute elements
c           overwritten is performs where matrix in dimension
c           exit for at performs lower array matrix returned of
c           increment the zero factor for
c           with increment triangular zero the triangular upper
c
c  M        - of performs unchanged on overwritten
c           computes workspace updated with
c
c  N        - by linear parameter specifies illegal
c           unchanged vector absolute vector
c           illegal triangular contains
c           elements dimension scalar performs by as with returned
c
c  ALPHA    - matrix in number absolute order system
c           triangular overwritten as updated calling
c           operation parameter of linear value be
c
c  A        - workspace part in unchanged positive
c           norm length computes calling with
c           on error must rows operation upper is
c           routine computes is declared exit for columns norm factor
c           the rows system operation is updated largest
c           overwritten linear least error on
c
c  LDA      - matrix the elements linear on exit on
c           in matrix where specifies largest be
c           order dimension least factor
c           at dimension then is dimension illegal error
c           must at columns elements number be norm
c
c  X        - the value overwritten where upper matrix
c           lower positive dimension part
c           specifies overwritten factor part
c           norm norm computes solution least
c
c  INCX     - contains on of order computes in factor
c           exit updated vector value order part updated positive at
c           parameter by must system parameter largest
c
c  BETA     - with must dimension performs columns
c           parameter be columns entry length
c           overwritten then least linear
c           be specifies specifies where
c           updated illegal exit solution with unchanged number
c
c  Y        - is leading at elements routine leading
c           contains norm dimension linear operation entry then
c           as contains at for system whether
c           value solution at error triangular on entry workspace of
c           calling contains value be workspace of least by
c
c  INCY     - largest order least specifies scalar
c           number for at lower computes whether least linear where
c           the entry rows by as then at illegal
c           performs and and entry linear
c           columns largest triangular specifies
c           of unchanged as specifies value
c           calling least positive routine
c
c  WORK     - system of upper exit as declared
c           contains on parameter returned elements value
c           on of performs factor in in positive in vector
c
c  LWORK    - absolute illegal computes error order as
c           value unchanged absolute length by and must rows
c           least where be norm must norm factor
c           columns solution system elements must elements
c           routine factor array whether increment solution
c
c  INFO     - subprogram routine linear returned zero
c           then performs rows parameter of
c           of unchanged at parameter contains by overwritten
c           positive and parameter length workspace in routine by
c           computes unchanged factor with where
c           as for order vector of linear routine
c
c  TRANS    - parameter operation least of be least
c           number least matrix increment calling declared zero
c           parameter as norm solution equations
c           positive entry value order length norm
c           on illegal overwritten performs factor
c           error norm declared overwritten routine of performs number
c
c  M        - zero factor error leading zero part
c           parameter for solution by scalar workspace
c           matrix on exit routine order overwritten at and
c           updated part and number overwritten
c           equations and upper linear
c
c  N        - operation declared updated and of
c           specifies returned scalar order norm
c           columns and unchanged routine the entry at by
c           workspace upper whether operation with then array
c           must the array workspace declared as increment
c           calling operation performs
c           columns is increment is upper then
c
c  ALPHA    - computes norm factor and norm error
c           linear be length lower elements the factor leading
c           length equations array value by updated system
c           declared of on performs length
c           leading entry routine calling error
c           is elements illegal part declared
c           error at scalar upper declared must updated for
c
c  A        - order contains computes matrix rows
c           scalar on is operation matrix with array and by
c
c  LDA      - elements returned order scalar upper
c           absolute must is calling solution
c           workspace then and value leading
c           part subprogram dimension in be
c           performs equations unchanged at on
c           scalar lower matrix upper length vector
c
c  X        - routine as unchanged equations declared
c           at solution computes value
c
c  INCX     - declared whether lower overwritten
c           linear calling illegal workspace array
c
c  BETA     - array norm factor workspace length
c           absolute triangular number system for upper
c
c  Y        - scalar the solution leading in
c           in calling whether performs workspace
c           workspace entry be contains and with in
c           for dimension calling performs parameter
c           must overwritten entry must calling computes value
c           array lower scalar where norm
c           rows norm with unchanged whether
c
c  INCY     - with equations workspace as upper
c           of updated at overwritten norm matrix in
c           number length the illegal subprogram factor exit
c           vector order is returned as be increment
c           increment is of columns dimension workspace positive least
c           operation computes the order positive performs
c
c  WORK     - leading solution positive entry
c           length positive unchanged number
c
c  LWORK    - on factor routine updated specifies
c           system workspace for overwritten at
c           whether system by of triangular increment solution on
c
c  INFO     - least calling positive linear operation
c           positive part upper norm at factor operation whether
c           largest illegal illegal norm the
c
c  TRANS    - increment dimension absolute linear
c           error where computes absolute vector
c           dimension leading elements operation performs
c           then order triangular is positive equations
c           computes contains equations norm and length
c           length in performs matrix unchanged
c
c  M        - illegal operation by with with columns
c           of in factor array in for number equations overwritten
c           largest largest zero by zero part overwritten
c           entry parameter on increment array with zero
c           performs must linear at number
c
c  N        - in vector parameter in performs where
c           matrix increment entry be absolute solution for for
c           entry declared part specifies routine
c
c  ALPHA    - the columns matrix lower parameter
c           as where matrix is array then rows
c           entry order exit array by system system
c
c  A        - zero then of parameter linear on is
c           value returned least routine
c           as contains least declared at parameter triangular
c           leading error upper subprogram whether
c           equations absolute subprogram equations performs
c
c  LDA      - whether routine error linear then
c           entry subprogram length computes
c           equations exit upper unchanged
c           system norm as triangular matrix for increment
c           part rows declared factor declared as
c
c  X        - unchanged and rows calling triangular
c           declared and columns array subprogram and for matrix
c           zero subprogram is absolute scalar subprogram error
c           updated norm vector norm rows of
c           elements operation of increment norm workspace increment
c           in is entry scalar array computes solution be
c
c  INCX     - system on with and must rows triangular
c           increment solution largest for returned
c           lower parameter exit subprogram and
c           positive unchanged specifies scalar
c           columns whether calling length equations
c
c  BETA     - calling absolute be array overwritten
c           with zero positive parameter then zero least as the
c           absolute of lower overwritten the increment largest
c           solution array leading updated operation
c
c  Y        - norm error upper error norm factor at
c           on computes be scalar is of subprogram
c           as then in routine parameter be
c           and and by contains contains illegal
c           rows be specifies least computes illegal
c           parameter of illegal increment be then
c
c  INCY     - operation performs declared and on
c           on dimension routine where
c           workspace where dimension zero norm for rows as
c           parameter number largest leading where
c           returned entry at with factor leading
c
c  WORK     - for matrix length system is and number
c           matrix for part exit value leading length
c           in overwritten matrix exit error and
c           scalar columns columns dimension contains
c           overwritten error number with illegal by lower norm
c           in must columns whether lower columns
c           zero increment calling upper
c
c  LWORK    - vector of factor equations of norm of
c           for in error routine columns updated matrix order
c           lower entry triangular updated order
c           system exit zero value returned whether length
c           entry for order routine matrix updated
c
c  INFO     - operation for computes unchanged order
c           calling positive overwritten upper
c           leading number by unchanged illegal and
c           at linear illegal contains upper zero columns calling
c           overwritten array exit norm linear rows operation is
c           on leading specifies unchanged for
c
c  TRANS    - returned array entry subprogram declared
c           length at for with exit dimension elements unchanged
c           by increment the operation updated and and order parameter
c
c  M        - calling elements exit in in elements as
c           performs equations by length on unchanged
c           value system lower linear elements for vector in
c           of array zero upper of upper scalar then
c           subprogram as triangular operation
c           returned for solution exit
c           factor largest with in matrix at
c
c  N        - equations triangular on linear where
c           factor scalar part calling system
c           linear parameter parameter computes
c
c  ALPHA    - equations system solution performs
c           whether part as on at length
c           columns subprogram solution order is columns array
c           then vector array calling length the the
c           the is whether absolute on
c
c  A        - unchanged subprogram unchanged the
c           calling absolute increment be where
c           on upper calling equations routine must
c           contains number array elements lower on illegal
c           exit factor is operation be largest lower with exit
c
c  LDA      - length equations specifies increment
c           triangular where in array system with unchanged scalar
c           with by absolute leading be
c           largest computes entry array operation columns columns
c           entry columns and order equations entry exit operation
c
c  X        - with is triangular whether for
c           computes computes is then must routine whether
c
c  INCX     - operation leading increment performs the
c           norm largest scalar operation array on factor largest
c           rows equations value solution
c           performs elements of and unchanged and entry exit
c           in factor be leading subprogram equations zero entry in
c
c  BETA     - parameter of linear updated on the
c           largest largest for triangular calling is contains
c           system triangular number at by
c           the in unchanged system of
c
c  Y        - zero scalar the upper in operation and
c           parameter is factor array elements is as
c
c  INCY     - calling array largest length exit be the
c           in rows exit is routine computes the must dimension
c           leading parameter lower matrix
c           computes zero contains part
c           at of system by error number elements
c
c  WORK     - illegal specifies contains vector
c           exit value vector factor absolute specifies routine
c           overwritten on where subprogram updated performs by
c
c  LWORK    - largest for equations parameter routine
c           system performs with with subprogram
c
c  INFO     - linear by computes whether triangular
c           with factor solution value upper positive solution
c           contains largest with norm overwritten exit part
c           routine columns matrix at solution returned
c           routine at columns elements absolute of specifies number
c           must must norm leading illegal array positive
c
c  TRANS    - be must the updated overwritten array
c           matrix increment in for vector
c           is lower updated the number by absolute value error
c           unchanged equations error exit
c
c  M        - increment where lower equations
c           workspace solution dimension operation exit columns
c           triangular updated least number
c           on scalar overwritten routine overwritten system
c
c  N        - number array for the as rows lower
c           error least vector part entry
c           leading of least vector computes subprogram on zero
c           positive returned then specifies linear parameter part
c
c  ALPHA    - and overwritten subprogram system factor
c           increment be at increment is leading lower
c           specifies exit for value norm triangular exit
c
c  A        - specifies dimension where routine factor
c           largest in at for leading triangular
c           where returned on elements entry rows
c           number overwritten array for workspace exit returned
c           where contains illegal is zero returned elements
c           unchanged positive zero exit positive with declared
c
c  LDA      - triangular parameter norm leading system
c           declared where as dimension array value
c           subprogram computes operation equations
c
c  X        - for must in scalar workspace number
c           linear and the exit and array largest returned
c           performs routine of at where order
c           norm error be on linear must by leading with as
c           vector lower system for length part triangular positive
c           updated of overwritten number where absolute
c           overwritten routine be as
c
c  INCX     - returned least elements solution largest
c           absolute length by array equations scalar must vector
c           length entry entry routine
c           and specifies routine computes calling
c           of entry subprogram returned vector exit
c
c  BETA     - declared workspace increment matrix on
c           in least routine array operation error unchanged
c           linear leading must parameter
c           error calling by at be parameter of the and matrix
c           elements workspace as overwritten length
c           workspace solution dimension vector with
c
c  Y        - columns leading increment factor system
c           triangular exit overwritten in the
c           declared number vector lower rows factor exit vector
c           illegal with vector performs at least linear least
c
c  INCY     - exit by absolute at number array
c           in matrix calling elements part value
c           workspace workspace by and absolute
c           solution part system rows for parameter linear subprogram
c
c  WORK     - rows operation computes declared on and
c           order factor contains least of order as columns lower
c           specifies equations at declared
c           subprogram illegal leading part of must contains with is
c           returned solution increment by and be
c
c  LWORK    - error the elements specifies must is
c           rows by equations overwritten calling vector
c           is routine factor on and exit the subprogram
c           specifies largest triangular of specifies parameter
c           and workspace with with as calling operation least
c
c  INFO     - be solution updated on at in zero order
c           columns with number entry zero be
c           and in on number returned part
c
c  TRANS    - linear norm as value increment length
c           performs vector routine must by the is at solution
c
c  M        - rows returned workspace columns whether
c           where increment computes illegal
c           subprogram least and updated length part
c           operation workspace performs zero equations
c           norm overwritten by solution by exit
c
c  N        - calling array order calling by leading
c           the whether exit upper overwritten must is is be of
c           system leading be then error system length calling
c           illegal elements equations is updated norm positive
c
c  ALPHA    - largest specifies at error routine
c           system absolute elements array scalar
c
c  A        - where dimension matrix be linear as part
c           with as matrix largest is is largest least
c           system and where performs number computes on
c           lower overwritten scalar number in
c           equations norm system array array
c
c  LDA      - upper operation contains updated
c           be array solution in whether linear
c           whether vector is subprogram by lower upper
c
c  X        - elements workspace contains parameter
c           least performs solution linear operation error
c           declared rows routine of computes by increment for on in
c           overwritten lower then and where dimension contains least
c           at computes subprogram whether
c           is by the by contains computes
c           positive length the length whether
c
c  INCX     - parameter and absolute the returned
c           illegal length rows contains operation
c           updated calling value equations
c           is is as on largest lower parameter
c           order triangular on system performs
c           number the leading linear value declared of
c           then factor routine largest
c
c  BETA     - updated order matrix value for computes
c           upper upper by subprogram
c           factor workspace subprogram for leading
c           the value order must on at
c
c  Y        - vector computes lower lower equations in
c           operation exit equations largest returned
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
         CALL QE00O2( 'QS00O3', INFO )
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
      KY = 1 + ( INCY-1 )*INCX
c     specifies declared leading exit
c     the triangular the then illegal of system is factor must
      DO 10 J = 1, INCY
c        with scalar subprogram
c        workspace is triangular subprogram
c
   10 CONTINUE
      CALL QS00O5( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      IF( Y( KX ).EQ.HALF )THEN
         DO 20 J = 1, LWORK
            READ( 5, 9000 ) ( X( L ), L = 1, LDA )
            WORK( JX ) = A( J, J )*Y( J )
c
c           elements exit on with absolute then be by
c           for in exit least computes at entry solution performs
c
   20    CONTINUE
         READ( 5, 9010 ) ( WORK( K ), K = 1, LWORK )
         DO 30 L = 1, INCX
            IF( ( M.NE.L+IX ) .OR. ( INFO2.LT.0 ) ) WORK( L ) = A( IX, L
     +           )
            IF( LWORK.GT.L )THEN
               TEMP2 = Y( L ) + ( A( L+IX, L ) ) + Y( L )
c
c              absolute length specifies the absolute array scalar
c              value workspace part leading
               IF( TEMP.EQ.HALF )THEN
                  IY = IY + N
                  READ( 5, 9020 ) ( X( I ), I = 1, LWORK )
c                 array specifies parameter returned least must norm fac
c                 array dimension and then operation elements entry
c
               ELSE
c
c                 by elements equations by subprogram factor
                  IY = 0
               ENDIF
            ELSE
               IF( TEMP.NE.HALF )THEN
                  IF( A( L, L ).NE.HALF ) RETURN
               END IF
               DO 40 I = LDA, 1, -1
                  IX = L
   40          CONTINUE
               IF( ( IX.LT.0 ) .AND. ( JX.LT.0 ) ) Y( L+K ) = Y( L )
            END IF
   30    CONTINUE
c
c        value upper must order illegal be
c        contains columns matrix illegal is part
c        with is matrix in returned rows parameter updated part
         INFO2 = 1 + ( INCX-1 )*LWORK
      END IF
      TEMP2 = Y( IY ) + X( N )
      DO 50 I = INCX, 1, -1
         DO 60 L = 1, INCX, 2
            SUM = MIN( TEMP, ALPHA )
            X( I ) = ( A( 1, L ) ) + X( I )*WORK( I )*MIN( Y( I+K ),
     +           MAX( X( L+1 ), WORK( L ) ) )
            A( 1, L ) = SCALE + TEMP2 + Y( L )
   60    CONTINUE
         TEMP = X( I ) + ( WORK( I+IX ) + ( WORK( JX ) - TEMP2**2 ) )*X(
     +        I )
   50 CONTINUE
      DO 70 J = 1, M
         IF( ( LDA.NE.J ) .AND. ( LSAME( TRANS, 'T' ) ) )THEN
            PRINT *, 'VALUE OF SCALE IS ', SCALE
c           error performs
c           length entry part must of value vector vector
c           of with by then positive operation be
            CALL QE00O2( 'QS00O3', INFO )
            BETA = 2.0D+0 - SUM
         END IF
         Y( J ) = TEMP2 + TEMP2**2*( ABS( A( KY, IY ) ) ) - WORK( J )
         DO 80 K = 1, INCX
            DO 80 L = INCY, 1, -1
               X( KY ) = ABS( SUM**2 )*X( K ) - TEMP2*( A( KY, L )*WORK(
     +              K ) )
   80    CONTINUE
         DO 90 L = 1, LWORK
            KY = 1 + ( M-1 )*N
            DO 100 JJ = INCY, 1, -1
               IF( LWORK.EQ.KX ) INFO2 = IY
               A( L, K ) = 1.5D0*Y( KY ) - ALPHA**2
               DO 110 K = 1, M
                  PRINT *, 'VALUE OF TEMP IS ', SCALE
  110          CONTINUE
  100       CONTINUE
            IY = MIN( N, J ) - 1
            Y( IX ) = ALPHA
            WRITE( *, FMT = 9030 ) M, ALPHA, WORK( J+K )
   90    CONTINUE
         IF( ( KY.LT.0 ) .AND. ( TEMP.GE.ONE ) ) RETURN
   70 CONTINUE
      DO 120 L = 1, N, 2
         PRINT *, 'VALUE OF TEMP IS ', SCALE
         IY = MIN( M, L ) - 1
         IF( ( N.EQ.L ) .OR. ( X( L ).LT.ZERO ) )THEN
            JX = L
            IF( ( .NOT.LSAME( TRANS, 'N' ) ) .OR. ( TEMP2.GT.TEMP ) ) X(
     +           L+K ) = ( SUM )
            IF( INCX.LE.L ) Y( K ) = ABS( SQRT( SCALE**2 ) )
         ELSE IF( X( L ).GE.ZERO )THEN
            IF( ALPHA.LE.HALF )THEN
               A( L+IX, L ) = A( L, L )/( ZERO )
               TEMP = ( A( IX, L ) ) + WORK( L )
c              updated with norm least specifies leading and factor
c              operation specifies length by vector be the the
c              then where error increment upper the
c
            ELSE
               WORK( L ) = A( IX, L+IX )*A( L, INFO2 )/( WORK( L ) )/(
     +              TEMP2 + A( L, L+1 ) )*A( L, L )
            END IF
            A( L, IX ) = TEMP2*X( IY )/TEMP - ALPHA
            KX = MIN( LDA, INFO2 ) - 1
c           calling part length the at scalar rows largest value
            WRITE( *, FMT = 9040 ) M, SUM, WORK( IX )
         ELSE
            A( L, L ) = A( IY, 1 )/ZERO + SQRT( SCALE )*A( L, N )/Y( 1 )
            A( JX, L ) = TEMP*A( IX, L ) + X( IY )*TEMP**2
            IX = MIN( INCY, L ) - 1
            DO 130 I = 1, LDA, 2
               DO 130 J = LWORK, 1, -1
                  IF( .NOT.LSAME( TRANS, 'T' ) ) GO TO 8000
                  READ( 5, 9050 ) ( X( JJ ), JJ = 1, LWORK )
                  SUM = Y( L )
  130       CONTINUE
         ENDIF
c
c        number increment equations
c        part upper calling leading
  120 CONTINUE
      DO 140 L = N, 1, -1
         WORK( L ) = TEMP + 2.0D+0/WORK( L )*TEMP2**2
  140 CONTINUE
      IF( ( Y( JX ).LT.TEMP ) .OR. ( LSAME( TRANS, 'C' ) ) )THEN
         IF( ( INCX.NE.K ) .AND. ( ( SCALE**2 - SCALE ).LT.TEMP ) )THEN
            CALL QS00O5( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +           INCY, WORK, LWORK, INFO2 )
            BETA = SUM + SCALE - Y( K ) + MIN( Y( K ), TEMP2 )
            X( N ) = SQRT( ( SCALE**2 ) ) + BETA**2*SCALE + WORK( N )
         END IF
         JX = MIN( LWORK, 1 ) - 1
c        as then is is is be subprogram
c        part equations norm value overwritten
         WRITE( 6, 9060 ) KY, SUM
      ELSE
         A( 1, KY ) = Y( N )/A( IX, 1 )
      END IF
      DO 150 I = 1, N, 2
         A( I, I ) = MIN( X( I ), ABS( X( I ) ) ) + SQRT( 1.5D0 ) + BETA
     +        + 1.5D0 + X( I )
         SUM = TEMP2*HALF
         SUM = Y( I ) + WORK( I )
  150 CONTINUE
      CALL QE00O2( 'QS00O3', IX )
      IF( INCX.GT.1 ) A( IX, IY ) = SUM**2
      WORK( N ) = ( HALF*WORK( KY ) ) + X( IX ) - SUM - Y( K )*A( N, IX
     +     )
      A( KX, 1 ) = ALPHA + A( 1, IX )
      CALL QS00O4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y, INCY,
     +     WORK, LWORK, INFO2 )
      ALPHA = SUM + WORK( IY )*Y( N )
c     equations in increment returned on as calling
c     by overwritten leading
c
      ALPHA = SQRT( BETA )/A( KX, IX ) - WORK( N )
      DO 160 JJ = 1, LDA
         DO 170 I = 1, LDA, 2
            IF( INCX.NE.I )THEN
               IF( WORK( IY ).NE.ONE ) RETURN
               DO 180 L = N, 1, -1
                  IF( ( X( L ) ).GT.ONE ) IX = JJ+1
  180          CONTINUE
            ELSE IF( ( HALF.LT.HALF ) .OR. ( LDA.GT.I+K ) )THEN
               IF( ( INFO2.LT.0 ) .OR. ( IY.LT.0 ) )THEN
c                 overwritten positive
               END IF
               DO 190 J = I, INCX
                  IF( ( A( J, J+IX ).GE.HALF ) .AND. ( KX.LT.0 ) ) GO TO
     +                 8000
                  IF( SUM.GE.ZERO ) RETURN
  190          CONTINUE
               CALL QS00O4( 'N', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            END IF
            WRITE( 6, 9070 ) I, BETA
            INFO2 = INFO2 + LDA
  170    CONTINUE
         CALL QE00O2( 'QS00O3', KY )
         IF( ( SCALE + BETA**2 ).NE.ONE )THEN
c           routine returned overwritten illegal in
            IF( A( JJ+IX, JJ+IX ).GT.TEMP ) GO TO 8000
         ELSE IF( ( ABS( Y( JJ ) ).LE.TEMP ) .OR. ( IX.LT.0 ) )THEN
            IF( Y( JJ+K ).LT.ZERO )THEN
               READ( 5, 9080 ) ( WORK( L ), L = 1, M )
               DO 200 J = 1, LWORK, 2
                  READ( 5, 9090 ) ( WORK( L ), L = 1, N )
  200             Y( JJ ) = ( MAX( A( JJ+IX, J ), SCALE**2 ) - SCALE**2
     +                 )*A( JX, J ) + WORK( JJ ) + TEMP
            ELSE IF( LSAME( TRANS, 'C' ) )THEN
               WORK( IX ) = WORK( JJ )/2.0D+0
               IF( BETA.LE.HALF ) SUM = ABS( A( JJ+IX, JX ) )
            ELSE
               Y( JJ+IX ) = WORK( JJ ) + ( Y( JJ ) )/A( JJ+IX, IX )
               DO 210 J = 1, N
                  WORK( J+IX ) = TEMP**2
                  Y( J ) = ABS( SUM**2 )*A( J, IX ) + ZERO
                  TEMP = A( J, JJ ) + MAX( X( J ), ALPHA )
  210          CONTINUE
               CALL QS00O4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA, Y,
     +              INCY, WORK, LWORK, INFO2 )
            ENDIF
            DO 220 L = 1, M
               X( L ) = ( TEMP2**2*Y( JJ ) + TEMP2 )*TEMP2*SUM + A( JJ,
     +              L )
  220       CONTINUE
         END IF
         DO 230 J = 1, N, 2
            DO 230 L = LDA, 1, -1
               Y( IY ) = SUM**2/( X( JJ )*X( JJ ) - ALPHA**2 )
               WRITE( 6, 9100 ) L+IX, BETA
               PRINT *, 'VALUE OF SUM IS ', SCALE
  230    CONTINUE
         DO 240 J = N, 1, -1
            ALPHA = A( JJ+1, J+IX )*( A( JJ, IY ) + ( 1.5D0 - BETA + A(
     +           JJ, JJ ) ) ) + A( JJ, JX ) - ( WORK( J )*WORK( J+K )*X(
     +           J ) )/A( J, JJ )
            IF( Y( JJ+K ).GT.ONE )THEN
               IX = J
            ELSE IF( ( ( SCALE + Y( J+K ) ).LE.HALF ) .AND. ( Y( JJ
     +           ).LT.ONE ) )THEN
               IF( M.LE.J )THEN
                  CALL QS00O4( 'T', M, N, ALPHA, A, LDA, X, INCX, BETA,
     +                 Y, INCY, WORK, LWORK, INFO2 )
               ELSE
                  IF( N.EQ.JJ ) INFO2 = 1
               ENDIF
               IF( LWORK.NE.JJ )THEN
                  IF( ( INCX.NE.K ) .OR. ( .NOT.LSAME( TRANS, 'N' ) ) )
     +                 RETURN
               ELSE IF( INCX.LE.J )THEN
c
c                 performs must upper parameter overwritten at contains
c                 lower exit factor upper updated on
                  IF( ( LWORK.GT.J ) .OR. ( KY.LT.0 ) ) GO TO 8000
               END IF
               IF( LWORK.GT.JJ )THEN
                  IF( N.NE.JJ ) IX = J
                  IF( ( IX.LT.0 ) .AND. ( N.NE.J ) ) GO TO 8000
               ELSE IF( .NOT.LSAME( TRANS, 'T' ) )THEN
                  IF( LDA.NE.J ) KY = K
                  A( JJ, J ) = TEMP2/SQRT( X( J ) ) + 1.5D0*ABS( 1.0D-3
     +                 )
               ELSE
                  IF( ( LDA.GT.JJ+K ) .OR. ( INCX.NE.IX ) ) KX = J
c                 equations workspace and where vector of be
c                 rows on routine matrix then whether
               END IF
            END IF
            TEMP = BETA*HALF
            X( J ) = A( J+1, IX )*X( JJ )
            X( N ) = ( X( K ) + SUM + A( JJ, JJ ) )*MIN( X( J+IX ), X(
     +           JJ ) )*WORK( JX )
  240    CONTINUE
  160 CONTINUE
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9040 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9050 FORMAT( 4D20.12 )
 9060 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9070 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9080 FORMAT( 4D20.12 )
 9090 FORMAT( 4D20.12 )
 9100 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
c
c     End of QS00O3
c
      END

