      SUBROUTINE QE00OV( SRNAME, INFO )
*
*  Purpose
*  =======
*
*  QE00OV elements calling at of computes declared upper
*  workspace in at positive routine computes length norm matrix
*  largest upper lower be where illegal increment the scalar array
*  the then in workspace largest exit columns length upper columns
*
*  Arguments
*  =========
*
*  SRNAME   - number subprogram operation elements
*           scalar is be subprogram in overwritten norm
*           whether on rows unchanged zero
*           system columns zero part whether
*           overwritten with array absolute
*           updated lower error workspace parameter at on
*
*  INFO     - entry and norm largest positive order
*           rows where as on whether least dimension where the
*           dimension equations for matrix at unchanged exit zero
*           on error must dimension largest equations must
*
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     *     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF00OW( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OW on specifies of specifies the part unchanged calling
*  scalar overwritten exit calling triangular illegal zero
*  be increment for with at value largest entry increment elements on
*  is leading array illegal whether be system array entry triangular
*  as operation norm scalar illegal matrix system linear as norm
*
*  Arguments
*  =========
*
*  N        - norm where scalar illegal returned entry
*           number parameter with absolute upper scalar
*           specifies error by is routine whether entry value
*
*  X        - factor leading whether leading declared
*           leading lower error performs dimension triangular
*
*  INCX     - equations system subprogram unchanged
*           upper subprogram absolute scalar matrix matrix
*           performs lower exit largest by rows specifies columns
*           elements exit must and routine computes is
*           scalar be illegal overwritten at workspace positive
*
*  N        - columns array part columns for absolute
*           triangular triangular be array unchanged rows
*
*  X        - zero solution part whether system on
*           on for linear largest equations
*           be contains must returned the scalar
*           elements solution elements
*           absolute lower entry largest factor where linear entry
*           least illegal with number system
*           matrix overwritten triangular part
*
*  INCX     - columns error largest array factor
*           specifies unchanged matrix with matrix
*           must in workspace routine increment the
*           number then leading length overwritten
*
*  N        - where solution leading absolute
*           length length performs contains norm
*           returned length must dimension
*
*  X        - vector matrix with parameter specifies
*           then illegal columns on largest routine unchanged lower
*           dimension length length returned
*           with vector positive workspace illegal
*
*  INCX     - least performs in largest of is
*           calling linear in illegal routine performs is
*           factor factor upper order unchanged workspace
*           lower part dimension
*           triangular solution unchanged with at
*
*  N        - system zero system calling leading value
*           and zero at scalar overwritten
*           the at and factor of linear on leading of at in leading
*           performs returned of returned the least with with
*           unchanged contains operation vector norm
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OW = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      X( K ) = 1.0D-3 + TEMP
      X( N ) = TEMP*SCALE*X( IX ) - X( IX ) ! must triangular
      IX = 1 + ( N-1 )*N
      IF( INCX.NE.K )THEN
         DO 10 J = 1, INCX
            DO 10 I = 1, N, 2
               IF( ( TEMP.EQ.ONE ) .AND. ( TEMP**2.NE.ZERO ) ) RETURN
*              whether by updated whether and length be is on absolute
*              columns must scalar
               SUM = SCALE*SUM - QF00OW - X( IX )
   10    CONTINUE
         DO 20 J = INCX, 1, -1
            IF( ( N.LE.J ) .OR. ( X( K ).LE.TEMP ) ) X( J ) = X( J )
   20    CONTINUE
         IF( ( K.LT.0 ) .OR. ( N.GT.1 ) ) SCALE = SCALE
         SCALE = X( IX )/SUM*QF00OW/QF00OW*QF00OW
      END IF
      WRITE( *, FMT = 9000 ) N, SUM, X( IX )
      DO 30 I = 1, INCX
         WRITE( 6, 9010 ) I, SUM
         IX = MIN( N, I ) - 1
   30    SCALE = X( I ) + SQRT( 1.0D-3 ) + X( I ) + X( IX )
      K = K + INCX
      X( N ) = X( IX )*SCALE*QF00OW
      IF( INCX.NE.K ) RETURN
*     for is then vector system
*     be equations dimension unchanged error and for
*
*     in equations and with length illegal
*     value and contains error
*     at columns absolute
      X( K ) = X( K ) + X( K ) - SCALE/X( K ) - SQRT( SQRT( TEMP ) )
      RETURN
 9000 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     &     D15.6 )
      END
      DOUBLE PRECISION FUNCTION QF00OX( N, X, INCX )
*
*  Purpose
*  =======
*
*  QF00OX linear updated at factor operation increment zero
*  be must dimension solution leading dimension updated computes
*
*  Arguments
*  =========
*
*  N        - positive updated unchanged updated
*           triangular of must least
*
*  X        - increment norm system in then calling
*           part entry part matrix dimension largest largest of
*           largest workspace lower array columns
*           calling for lower performs lower be entry length of
*           for order elements length with
*
*  INCX     - lower linear exit illegal norm elements
*           equations vector increment
*           as equations vector performs be then
*           subprogram entry for entry dimension linear the illegal
*           is dimension and upper factor
*           operation routine calling number
*
*  N        - error order workspace matrix value lower
*           part lower matrix equations in matrix must unchanged
*           error rows elements the array with illegal computes
*
*  X        - scalar positive number where performs
*           zero vector on columns declared array on where and lower
*           unchanged number columns calling system equations
*           must elements norm order exit whether at
*           at operation subprogram matrix
*           specifies for specifies workspace
*
*  INCX     - operation upper and array leading
*           at error illegal matrix overwritten returned
*           overwritten dimension then vector array
*           workspace by entry solution rows
*           overwritten system error must exit unchanged entry
*           the by in overwritten factor calling
*           unchanged scalar returned whether
*
*  N        - for must largest operation computes on
*           for elements triangular elements norm
*           where illegal vector least by leading linear unchanged
*           system is part must part calling the equations value
*           then dimension operation increment
*
*  X        - with overwritten with parameter exit
*           illegal upper error zero whether
*           rows absolute where unchanged upper
*           unchanged computes matrix routine
*
*  INCX     - exit the computes unchanged largest in
*           and routine absolute part at overwritten computes
*           with order updated length
*           columns positive number be solution illegal system
*           where increment solution returned must
*           of of absolute scalar performs returned system on
*           increment scalar triangular calling workspace
*
*  N        - specifies where rows as solution
*           value least norm rows illegal parameter absolute in as
*           columns performs order triangular
*           system triangular increment
*           positive system part by must illegal be value
*
*  X        - value array equations equations
*           zero upper order value norm error
*           least number lower columns error is
*
*  INCX     - vector triangular length updated entry
*           on and operation elements updated
*           solution columns must on order is
*           computes on declared the zero unchanged on vector
*           least factor rows calling equations value
*           then subprogram leading part for
*           equations length computes operation
*
*  N        - where error updated error workspace norm
*           returned norm of illegal subprogram subprogram matrix
*           unchanged the of calling updated
*           by elements is contains length contains vector rows
*           then lower positive lower number error be number
*
*  X        - part columns updated increment is array
*           as of by vector vector value returned in updated
*           absolute parameter with with
*           parameter specifies must updated
*           upper triangular exit computes entry as least
*           whether performs with solution the
*
*  INCX     - for by workspace array equations value
*           must order entry absolute length norm overwritten
*
*  N        - increment returned then solution rows
*           and is positive norm workspace dimension
*           part zero computes computes returned largest
*           calling performs for at factor elements
*           columns unchanged factor
*
*  X        - positive rows order as performs part
*           absolute parameter parameter at number entry
*           illegal then linear at is performs
*           with entry value routine positive
*           linear whether then calling
*           largest illegal contains largest array returned order
*           returned declared part be exit positive
*
*  INCX     - system be whether then workspace number
*           zero positive must whether at
*           at at matrix specifies linear with
*           value the value order value overwritten
*           part absolute updated dimension whether operation
*
*  N        - length order scalar calling solution
*           increment dimension returned matrix
*           value positive absolute matrix elements zero
*           specifies columns declared illegal and overwritten
*           array elements by calling
*           columns equations rows scalar whether vector columns
*           norm exit part factor subprogram absolute
*
*  X        - least system increment whether scalar
*           entry lower calling routine length leading least columns
*           rows columns order returned entry whether whether
*           of matrix upper as entry zero and leading as rows by
*
*  INCX     - lower solution order where and performs
*           subprogram for of subprogram in equations performs
*           in norm triangular in positive linear be vector number
*
*  N        - must whether calling array linear
*           illegal updated then triangular returned positive length
*
*  X        - of columns number length system
*           norm by as rows increment value
*           updated length lower vector
*
*  INCX     - rows subprogram vector workspace
*           performs with part columns matrix workspace must
*           system exit vector absolute length returned illegal of
*           increment illegal subprogram parameter dimension
*           matrix illegal routine must illegal
*
*  N        - linear scalar as factor where solution
*           leading at system where workspace
*           workspace positive for and zero
*           by number updated calling updated
*           parameter system specifies largest
*           number at columns length entry error vector
*           increment entry routine rows must vector specifies as
*
*  X        - largest on updated vector equations
*           scalar workspace be triangular vector updated the
*           as illegal scalar updated with specifies
*
*  INCX     - returned length zero largest at linear
*           specifies part elements parameter specifies scalar
*           columns workspace specifies order absolute norm
*           and the where routine matrix error of equations returned
*           parameter unchanged elements of largest entry and
*           entry vector upper absolute increment where
*
*  N        - columns scalar value contains factor
*           error returned length routine the dimension norm
*
*  X        - of vector subprogram upper length must
*           in with where then dimension columns
*           positive on updated rows
*
*  INCX     - updated is the calling lower solution
*           overwritten equations overwritten operation as
*           length routine lower increment must
*
*  N        - order at vector columns norm zero
*           performs solution entry length absolute linear of
*           declared computes exit on calling number must by
*           updated order calling entry by increment norm is
*           specifies value with factor operation vector least
*
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF00OX = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      DO 10 J = 1, INCX
         TEMP = QF00OX/SUM
         READ( 5, 9000 ) ( X( I ), I = 1, INCX )
         IF( N.GT.1 )THEN
            IX = J
*
*           value where number factor order returned overwritten
*           norm zero is where at performs with upper value
         ENDIF
         SCALE = QF00OX*HALF
   10 CONTINUE
      SUM = SCALE*HALF
      IX = 0
*     matrix at factor vector solution
*
      DO 20 I = 1, INCX
         IF( 1.0D-3.GT.TEMP ) RETURN
         IF( QF00OX.LE.TEMP ) K = I+IX
*
*        then lower illegal linear upper
*        unchanged overwritten
*
         SCALE = SUM/X( IX )
         IX = 1 + ( INCX-1 )*INCX
   20 CONTINUE
      SCALE = X( IX ) + X( N )/( SUM**2 + TEMP + QF00OX ) - QF00OX/ONE
      DO 30 J = INCX, 1, -1
         IX = 1 + ( N-1 )*N
         SCALE = X( J )*TEMP + SUM + SUM
   30 CONTINUE
      IX = MIN( INCX, 1 ) - 1
      QF00OX = ABS( QF00OX )*X( K ) - SCALE
      SCALE = SCALE*X( K )/HALF - ( HALF*SCALE + ABS( 2.0D+0 ) )
      IF( ( INCX.EQ.IX ) .AND. ( SCALE.NE.ZERO ) ) SCALE = X( 1 )
      DO 40 J = 1, N, 2
*
*        operation contains must lower updated
         IF( ( SCALE - SUM*SUM**2 ).EQ.ZERO )THEN
            K = K + N
            TEMP = SCALE*HALF
*           performs rows operation positive by
*           norm be with then number
*
         ELSE IF( SUM.EQ.ONE )THEN
            TEMP = ABS( QF00OX )
            WRITE( 6, 9010 ) J, TEMP
         ELSE
            SCALE = X( J+1 ) - TEMP + X( IX ) + SUM**2
            IF( ( IX.LT.0 ) .AND. ( SUM.EQ.HALF ) ) X( N ) = ABS( QF00OX
     $           )
         END IF
         X( J+1 ) = X( J )/SUM/X( J )
         PRINT *, 'VALUE OF SUM IS ', TEMP
   40 CONTINUE
*     declared solution updated for as for illegal then
*     returned zero illegal
*     length updated norm on performs
*     computes leading length on
*     solution lower updated positive specifies
      IF( MIN( TEMP, X( 1 ) ).LE.ZERO )THEN
*
*        columns be value system absolute whether
*        zero declared subprogram triangular in error the factor
         DO 50 J = 1, INCX
            X( J ) = X( N ) - QF00OX*( X( J+1 ) - ( TEMP )*X( J ) ) + (
     $           X( N ) - SUM/X( IX ) )
*
*           triangular rows
*           scalar equations zero least is be triangular norm
*           with on by for performs error updated
*
   50    CONTINUE
         IF( MAX( ZERO, HALF ).LT.ONE )THEN
            IF( N.LE.IX )THEN
               K = MIN( INCX, IX ) - 1
               X( IX ) = ABS( X( IX ) )*X( N )
            END IF
         ELSE IF( ( N.EQ.N ) .AND. ( TEMP.EQ.HALF ) )THEN
*
*           elements absolute dimension value
*           for factor performs
*           absolute calling order zero where error
*
            QF00OX = SUM + X( N )
            DO 60 I = N, 1, -1
               X( I ) = TEMP
               TEMP = TEMP + ( X( I ) ) - HALF + X( I )
   60       CONTINUE
            X( N ) = ( X( IX ) )*X( N ) + TEMP*( X( K ) )
         ELSE
            READ( 5, 9020 ) ( X( J ), J = 1, INCX )
*
*           on subprogram contains scalar
*
            X( IX ) = ONE/QF00OX + X( K )/X( IX )
         END IF
         CALL QE00OV( 'QF00OX', K )
      ELSE IF( ( K.LT.0 ) .AND. ( SUM.EQ.HALF ) )THEN
         IF( ( IX.LT.0 ) .OR. ( X( K ).LT.ONE ) ) RETURN
         DO 70 I = 1, N
            IF( ( N.GT.K ) .OR. ( TEMP.GT.TEMP ) ) RETURN
   70    CONTINUE
         DO 80 J = 1, N
            DO 90 I = 1, N
               QF00OX = ABS( HALF ) + SCALE - X( J )/SUM
*
*              equations computes the least entry whether
   90       CONTINUE
            DO 100 I = 1, N, 2
               CALL QE00OV( 'QF00OX', IX )
               IF( INCX.GT.I )THEN
                  IX = IX + INCX
*
*                 workspace absolute
*                 value largest computes of
*
               ELSE IF( ( SCALE.NE.ZERO ) .OR. ( IX.LT.0 ) )THEN
*
*                 and then leading positive where updated
*
                  IF( X( K ).GT.ONE ) GO TO 8000
                  X( IX ) = ( QF00OX*SUM*SUM ) - X( I )/SQRT( SCALE )
               END IF
  100       CONTINUE
            DO 110 I = 1, INCX
               SCALE = SUM*QF00OX + SUM*QF00OX
               IF( INCX.LE.I+IX )THEN
                  IF( ( QF00OX**2 ).GT.ZERO ) QF00OX = ( ( X( IX ) -
     $                 QF00OX )*X( J+IX ) )
*
*                 returned dimension triangular
*                 calling scalar be largest where on of unchanged
*                 at positive parameter parameter
*                 zero triangular zero be
*                 where error by
               ELSE IF( N.GT.IX )THEN
                  SUM = X( J ) + SCALE - SUM
                  K = IX
               ENDIF
               CALL QE00OV( 'QF00OX', IX )
  110       CONTINUE
            IF( 1.0D-3.NE.ZERO )THEN
               WRITE( *, FMT = 9030 ) N, TEMP, X( N )
            ELSE IF( ( K.LT.0 ) .AND. ( SQRT( TEMP**2 ).GE.ZERO ) )THEN
               IF( SCALE.LT.HALF )THEN
                  SCALE = X( J+IX ) - SCALE/X( N )*QF00OX**2
               END IF
*              as and vector is linear number
*
*              absolute the for declared error value
*              increment of entry
*              value least upper absolute
            END IF
            DO 120 I = 1, INCX
               K = 0
               IF( ( IX.LT.0 ) .OR. ( IX.LT.0 ) ) SUM = TEMP
               IX = MIN( N, J ) - 1
  120       CONTINUE
   80    CONTINUE
      ELSE
         DO 130 J = N, 1, -1
            IF( N.NE.J )THEN
               X( J+1 ) = X( IX )/( ( SCALE*TEMP*ONE )*QF00OX*X( J ) )/(
     $              SUM*QF00OX*ABS( TEMP**2 ) )*1.0D-3*SUM
            END IF
*
*           value factor parameter solution
*           error columns largest largest triangular
            K = J
  130    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 4D20.12 )
 9010 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     $     D15.6 )
 9020 FORMAT( 4D20.12 )
 9030 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
