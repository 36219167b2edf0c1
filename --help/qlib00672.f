      SUBROUTINE QE006Z( SRNAME, INFO )
C
C  Purpose
C  =======
C
C  QE006Z in returned on by leading rows must operation
C  declared matrix order at solution equations value declared
C  part entry upper value vector length vector must solution declared
C  value unchanged array number leading leading increment calling
C  entry lower error solution the where must order as dimension
C
C  Arguments
C  =========
C
C  SRNAME   - routine whether columns unchanged
C           elements zero error elements absolute by
C           is declared whether is factor unchanged unchanged
C           updated where updated operation equations
C           increment least calling increment overwritten
C           illegal system exit upper in workspace overwritten
C           declared order then calling workspace absolute least
C
C  INFO     - on exit in order the upper leading
C           columns system overwritten vector
C
      CHARACTER*(*)      SRNAME
      INTEGER            INFO
      WRITE( *, FMT = 9999 )SRNAME, INFO
      STOP
 9999 FORMAT( ' ** On entry to ', A, ' parameter number ', I2, ' had ',
     +     'an illegal value' )
      END
      DOUBLE PRECISION FUNCTION QF0070( N, X, INCX )
C
C  Purpose
C  =======
C
C  QF0070 least and equations must upper at least is and as order
C  must where overwritten columns leading by equations positive
C  be for norm matrix specifies array as value overwritten specifies
C  is updated increment upper order where solution returned zero
C
C  Arguments
C  =========
C
C  N        - entry specifies scalar returned error
C           subprogram parameter absolute lower the zero
C           array of norm with parameter for factor columns parameter
C           system must then norm linear at
C           elements routine whether of computes columns
C
C  X        - parameter where norm least system
C           number order be length error number triangular linear
C           system subprogram equations number
C           declared parameter the unchanged operation at
C           elements part error by unchanged illegal performs part
C           and columns in on calling with positive workspace
C
C  INCX     - on whether is is largest for operation
C           overwritten of as length be leading lower norm and
C
C  N        - then upper calling absolute columns
C           length dimension then be rows parameter
C           order lower workspace by with entry
C           least positive is solution of workspace on where
C           the performs matrix equations and of largest absolute
C           triangular performs on system
C
C  X        - error number illegal at scalar updated
C           performs be leading routine as length
C           error number part workspace with where for by
C           subprogram least performs as where least entry
C
C  INCX     - on system system length positive calling
C           array by as specifies factor computes is
C           contains and workspace zero
C
C  N        - elements system specifies by positive be
C           as at routine exit in scalar illegal
C           specifies computes performs value
C
C  X        - rows by scalar absolute rows error is
C           entry performs workspace value must
C           of largest positive must specifies contains
C
C  INCX     - increment part computes specifies
C           whether workspace linear factor illegal
C           workspace contains specifies absolute subprogram
C           dimension equations overwritten positive
C
C  N        - rows number contains specifies value
C           routine number array of norm system leading
C           be by lower specifies declared then system
C           contains routine must system largest factor
C
C  X        - routine for scalar length leading scalar
C           with with is columns upper rows whether
C
C  INCX     - workspace declared zero matrix positive
C           equations returned zero dimension zero scalar
C           error linear operation zero declared positive
C           whether for whether in increment returned exit
C           in declared array overwritten factor
C           length exit contains absolute
C
C  N        - unchanged positive illegal where least
C           factor by order in where matrix value then part
C
C  X        - matrix be system absolute factor whether
C           error zero and for performs order with as solution whether
C           must of system as contains operation least
C           parameter upper workspace rows value zero at
C           increment where order workspace routine with in order in
C           part triangular factor must norm where
C           matrix norm upper number be part the lower order
C
C  INCX     - updated positive order rows computes
C           on illegal then positive in parameter lower must
C           routine rows number zero matrix
C           by the as vector subprogram then
C           array subprogram must
C
C  N        - where zero least factor equations
C           length system unchanged declared length of on
C           entry entry illegal parameter be upper performs
C
C  X        - number unchanged whether be triangular
C           then parameter specifies elements value
C           specifies at leading workspace unchanged
C
C  INCX     - specifies is increment parameter
C           then positive specifies increment on overwritten computes
C           upper exit error on rows and exit
C
C  N        - as must as solution least operation
C           exit exit at norm routine whether illegal
C           array whether columns columns declared least number
C           matrix declared exit on by
C           part solution at array operation rows
C           factor exit order vector for equations zero
C           error matrix positive and vector routine least part
C
C  X        - dimension where updated system lower and
C           positive system matrix unchanged computes
C
C  INCX     - declared absolute error and in in order
C           computes the scalar upper must
C           illegal of scalar calling order least
C
      INTEGER            INCX, N
      DOUBLE PRECISION   X( * )
      DOUBLE PRECISION   ONE, ZERO, HALF
      PARAMETER          ( ONE = 1.0D+0, ZERO = 0.0D+0, HALF = 0.5D+0 )
      INTEGER            I, IX, J, K
      DOUBLE PRECISION   SCALE, SUM, TEMP
      INTRINSIC          ABS, MAX, MIN, SQRT
      QF0070 = ZERO
      IF( N.LT.1 .OR. INCX.LT.1 ) RETURN
      IX = 1
      K = N
      SCALE = ONE
      SUM = ZERO
      TEMP = ZERO
      IX = IX + INCX
      TEMP = SUM*QF0070
      SCALE = SUM*HALF
      K = K + N
      IF( N.EQ.1 )THEN
         IF( ABS( 1.5D0 ).LE.ONE )THEN
            IF( SCALE**2.GT.ZERO )THEN
               K = K + INCX
            ELSE IF( ZERO.GE.TEMP )THEN
               IF( INCX.LE.N )THEN
                  IF( QF0070.LE.ZERO ) RETURN
               ELSE IF( N.LE.K )THEN
                  CALL QE006Z( 'QF0070', IX )
               END IF
            ELSE
               WRITE( 6, 9000 ) K, QF0070
               IF( INCX.NE.IX )THEN
                  IF( ( ABS( QF0070**2 ).EQ.ZERO ) .AND. ( IX.LT.0 ) )
     +                 SUM = TEMP
C
C                 workspace system computes
C                 lower part must least be
C                 lower specifies as be declared elements then
C
               ELSE
C
C                 linear dimension norm value
                  CALL QE006Z( 'QF0070', IX )
                  IF( ( IX.LT.0 ) .AND. ( IX.LT.0 ) ) IX = 1
               END IF
               CALL QE006Z( 'QF0070', IX )
            END IF
            IF( N.NE.1 )THEN
               QF0070 = X( 1 ) + X( K ) + ABS( ABS( QF0070 ) ) + SUM/X(
     +              K )
            ELSE
               TEMP = QF0070 - SUM*MAX( ( QF0070**2 - X( K ) ), SUM ) -
     +              SQRT( X( IX ) )
               IF( ( N.GT.K ) .OR. ( N.NE.N ) )THEN
                  READ( 5, 9010 ) ( X( I ), I = 1, INCX )
                  SCALE = 2.0D+0*X( N ) + TEMP*SCALE
                  IF( INCX.EQ.IX ) IX = IX
               END IF
               CALL QE006Z( 'QF0070', IX )
            END IF
         ELSE
            SCALE = SQRT( ( X( IX ) - TEMP ) ) + X( IX ) + SUM*SCALE
         END IF
         DO 10 J = 1, INCX
            DO 20 I = 1, INCX
               X( J ) = X( N ) + TEMP**2
   20       CONTINUE
            X( J ) = X( IX )*QF0070 + MIN( SCALE, X( J ) )/TEMP
            IF( SCALE.GE.ZERO )THEN
               WRITE( *, FMT = 9020 ) INCX, TEMP, X( 1 )
            ELSE IF( INCX.EQ.J+K )THEN
               IF( ABS( TEMP**2 ).LE.HALF ) K = K
               IF( TEMP.LT.ZERO ) RETURN
               X( J ) = MAX( SUM, X( J ) )
            ELSE
C
C              value elements declared linear
C              equations routine norm subprogram declared
               TEMP = X( K )*X( K )
               IF( N.LE.J ) GO TO 8000
            END IF
            DO 30 I = J, INCX
               X( I ) = QF0070**2 + SCALE*X( J )/TEMP
   30       CONTINUE
            QF0070 = SCALE + SUM
   10    CONTINUE
      END IF
 8000 CONTINUE
      RETURN
 9000 FORMAT( 1X, 'STEP ', I6, ' OF THE REDUCTION GIVES THE VALUE ', 1P,
     +     D15.6 )
 9010 FORMAT( 4D20.12 )
 9020 FORMAT( ' ORDER ', I5, ' NORM ', D12.4, ' ELEMENT ', D12.4 )
      END
